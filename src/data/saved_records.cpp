// How the records that reach save files map to the message's classes, member by member, in the
// order they are written.
#include "core/nrbf/shape.h"
#include "data/data_match.h"
#include "data/data_player_stats.h"
#include "data/data_squad.h"

// The member names, types and order here are the saved layout. FromNrbf asks for the same names
// under the same kClassName, so a change on one side needs its match on the other.
nrbf::ObjectRef DataPlayerStats::ToNrbf() const {
    return nrbf::ClassBuilder(kClassName)
        .Int("id", id)
        .Int("mac", mac)
        .Int("sut", sut)
        .Int("gol", gol)
        .Int("kurtaris", kurtaris)
        .Build();
}

std::shared_ptr<DataPlayerStats> DataPlayerStats::FromNrbf(const nrbf::ObjectRef& object,
                                                           std::string* error) {
    auto s = std::make_shared<DataPlayerStats>();
    nrbf::ClassReader r(object, kClassName);
    r.Int("id", s->id).Int("mac", s->mac).Int("sut", s->sut).Int("gol", s->gol);
    r.Int("kurtaris", s->kurtaris);
    // The members were read into a fresh record, so a failed report gives null and not a
    // half-filled record.
    return r.Report(error) ? s : nullptr;
}

nrbf::ObjectRef DataSquad::ToNrbf() const {
    nrbf::ClassBuilder b(kClassName);
    b.Int("gk", gk);
    if (shooters) {
        b.IntArray("shooters", *shooters);
    } else {
        // A missing list is still written as a member, null but typed as an int array, so the
        // class has the same two members in both cases.
        b.Null("shooters", {nrbf::MemberType::Int32Array, ""});
    }
    return b.Build();
}

std::shared_ptr<DataSquad> DataSquad::FromNrbf(const nrbf::ObjectRef& object, std::string* error) {
    auto s = std::make_shared<DataSquad>();
    nrbf::ClassReader r(object, kClassName);
    // A plain vector looks the same for a null member and for an empty array, so the raw value
    // decides below whether it is copied into s->shooters.
    std::vector<int32_t> shooters;
    r.Int("gk", s->gk).IntArray("shooters", shooters);
    if (!r.Report(error)) return nullptr;
    // A team without a line-up has no shooters list at all, which is not an empty one.
    const nrbf::Value* value = object->Find("shooters");
    if (value && !std::holds_alternative<std::monostate>(*value)) s->shooters = shooters;
    return s;
}

nrbf::ObjectRef DataMatch::ToNrbf() const {
    return nrbf::ClassBuilder(kClassName)
        .Int("id", id)
        .Int("grp_id", grp_id)
        .Enum("phase", "Phase", int(phase))
        .Int("durum", durum)
        .Int("hafta", hafta)
        .Int("t1_id", t1_id)
        .Int("t2_id", t2_id)
        .Int("skor1", skor1)
        .Int("skor2", skor2)
        .Build();
}

std::shared_ptr<DataMatch> DataMatch::FromNrbf(const nrbf::ObjectRef& object, std::string* error) {
    auto m = std::make_shared<DataMatch>();
    int phase = 0;
    nrbf::ClassReader r(object, kClassName);
    r.Int("id", m->id).Int("grp_id", m->grp_id).Enum("phase", "Phase", phase);
    r.Int("durum", m->durum).Int("hafta", m->hafta).Int("t1_id", m->t1_id).Int("t2_id", m->t2_id);
    r.Int("skor1", m->skor1).Int("skor2", m->skor2);
    // The reader fills an int, so the enum is set by a cast afterwards; ToNrbf makes the opposite
    // cast under the same "Phase" type name.
    m->phase = Phase(phase);
    return r.Report(error) ? m : nullptr;
}
