#pragma once
// Faults found in content files (layouts, reference data, scene data): each names the resource
// and the key. They are logged as they are reported; what else happens is the program's choice
// (the game stops at start-up, the content check lists them all).

#include <functional>
#include <string>
#include <vector>

namespace engine::content {

struct Fault {
    std::string resource;  // "ui/menu_oyun", "datas/teams"
    std::string key;       // where in it: "children[3].name", "[12].id"; may be empty
    std::string message;

    std::string Describe() const;
};

void Report(std::string resource, std::string key, std::string message);
const std::vector<Fault>& Faults();
void ClearFaults();
// Called with each fault after it is recorded; none by default.
void OnFault(std::function<void(const Fault&)> handler);

}  // namespace engine::content
