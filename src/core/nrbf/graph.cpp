#include "core/nrbf/graph.h"

namespace nrbf {

const Member* ClassObject::Find(const std::string& name) const {
    for (const Member& m : members) {
        if (m.name == name) return &m;
    }
    return nullptr;
}

}  // namespace nrbf
