/*
 * Chooses eleven players from a squad and stores their ids by slot. makeLineup asks one Picker for
 * each slot in turn; the Picker remembers the ids it handed out, so no player fills two slots and
 * the order of requests decides who is left for later ones. A request combines a filter, a
 * fallback filter and a score to maximise.
 */
#include "lineups.h"

#include <functional>
#include <set>
#include <stdexcept>

#include "positions.h"

namespace {

using Fits = std::function<bool(const Player&)>;
using Score = std::function<int(const Player&)>;

class Picker {
  public:
    explicit Picker(const std::vector<const Player*>& squad) : squad_(squad) {}

    // The best unpicked player that fits, else the best that fits the fallback: a national
    // squad may have no natural left back, say.
    int take(const Fits& fits, const Fits& fallback, const Score& score) {
        const Player* best = bestOf(fits, score);
        if (!best) best = bestOf(fallback, score);
        if (!best) throw std::runtime_error("squad cannot field an eleven");
        picked_.insert(best->id);
        return best->id;
    }

  private:
    const Player* bestOf(const Fits& fits, const Score& score) const {
        const Player* best = nullptr;
        for (const Player* p : squad_) {
            if (picked_.count(p->id) || !fits(*p)) continue;
            // The strict comparison keeps the earlier player on a tie, so squad order matters.
            if (!best || score(*p) > score(*best)) best = p;
        }
        return best;
    }

    // Held by reference, so the squad must outlive the Picker.
    const std::vector<const Player*>& squad_;
    std::set<int> picked_;
};

Fits plays(MainPos pos) {
    return [pos](const Player& p) { return mainPos(p.mevki) == pos; };
}

Fits playsCode(const std::string& prefix) {
    return [prefix](const Player& p) { return p.mevki.starts_with(prefix); };
}

bool isAttacker(const Player& p) {
    const MainPos pos = mainPos(p.mevki);
    return pos == kMidfielder || pos == kForward;
}

int overall(const Player& p) {
    return p.guc();
}

// Technique counts three times: 80 with speed 60 scores 300 and beats 70 with speed 85, which
// scores 295 although its guc() is higher, 77 against 70.
int shooting(const Player& p) {
    return 3 * p.teknik + p.hiz;
}

}  // namespace

Lineup makeLineup(int teamId, const std::vector<const Player*>& squad) {
    Picker pick(squad);
    Lineup l;
    l.teamId = teamId;
    l.players[0] = pick.take(plays(kGoalkeeper), plays(kGoalkeeper), overall);
    // Shooters first and best first, so the best technicians are never used up elsewhere.
    for (size_t i = 6; i <= 10; ++i) l.players[i] = pick.take(isAttacker, isAttacker, shooting);
    l.players[1] = pick.take(playsCode("dl"), plays(kDefender), overall);
    l.players[2] = pick.take(playsCode("dc"), plays(kDefender), overall);
    l.players[3] = pick.take(playsCode("dc"), plays(kDefender), overall);
    l.players[4] = pick.take(playsCode("dr"), plays(kDefender), overall);
    // mainPos counts dmc as midfield, so the shooters may already include the holding players.
    // Another unpicked midfielder then fills in, and if none is left, take throws.
    l.players[5] = pick.take(playsCode("dmc"), plays(kMidfielder), overall);
    return l;
}
