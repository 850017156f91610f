#pragma once

#include <set>
#include <string>

// Three-letter team abbreviations, unique over all teams.
class ShortNames {
  public:
    void reserve(const std::string& code) { used_.insert(code); }

    // An abbreviation from the letters of a town: its first three, or failing that the first
    // letter with two later ones in order.
    std::string fromTown(const std::string& town);

  private:
    std::set<std::string> used_;
};
