#pragma once
// The reference tables checked as a whole: ids, value ranges and the references between the
// files. A fault is reported as a content fault naming the file, the element and the key; the
// tables are left as read.

#include <cstddef>
#include <string>

struct ReferenceTables;

void CheckReferenceTables(const ReferenceTables& tables);

// How a fault names an element and its key: "[12].guc1", or "[12]" for no key.
std::string ElementKey(size_t index, const std::string& key);
