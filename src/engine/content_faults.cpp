/*
 * Keeps one program-wide list of faults and one optional handler. Report stores the fault, logs
 * its description and then calls the handler, so a handler that ends the program does so with the
 * fault already recorded and logged.
 */
#include "engine/content_faults.h"

#include <utility>

#include "engine/log.h"

namespace engine::content {
namespace {

struct Register {
    std::vector<Fault> faults;
    std::function<void(const Fault&)> handler;
};

Register& TheRegister() {
    static Register r;
    return r;
}

}  // namespace

std::string Fault::Describe() const {
    // The key reads as a path into the file: "ui/x.children[2].rect", "datas/teams[4].guc1".
    std::string text = resource;
    // An empty key adds nothing, which leaves "resource: message"; the test also has to come
    // before front().
    if (!key.empty()) text += (key.front() == '[' ? "" : ".") + key;
    return text + ": " + message;
}

void Report(std::string resource, std::string key, std::string message) {
    Register& r = TheRegister();
    r.faults.push_back({std::move(resource), std::move(key), std::move(message)});
    log::Exception(r.faults.back().Describe());
    if (r.handler) r.handler(r.faults.back());
}

// Refers to the live list, which later reports and ClearFaults change.
const std::vector<Fault>& Faults() {
    return TheRegister().faults;
}

void ClearFaults() {
    TheRegister().faults.clear();
}

// Replaces the previous handler; an empty function turns it off.
void OnFault(std::function<void(const Fault&)> handler) {
    TheRegister().handler = std::move(handler);
}

}  // namespace engine::content
