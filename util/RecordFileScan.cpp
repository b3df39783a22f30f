/*
 * A process-wide map of readings exists only while an outermost RecordFileScan lives; inner scans
 * find it already set and leave it alone. Without a scan, each look-up reads the file on its own.
 */
#include "util/RecordFileScan.h"

#include <map>

#include "util/RecordIndex.h"

namespace {

// The readings of the live scan, by file name.
std::map<std::string, std::unique_ptr<RecordIndex>>* scanned = nullptr;

} // namespace

RecordFileScan::RecordFileScan() : m_outermost(scanned == nullptr)
{
    if (m_outermost)
        scanned = new std::map<std::string, std::unique_ptr<RecordIndex>>;
}

RecordFileScan::~RecordFileScan()
{
    if (!m_outermost)
        return;
    delete scanned;
    scanned = nullptr;
}

const RecordIndex* RecordFileScan::IndexOf(const std::string& file, std::unique_ptr<RecordIndex>& own)
{
    if (!scanned) {
        own = RecordIndex::Read(file);
        return own.get();
    }
    auto found = scanned->find(file);
    if (found == scanned->end())
        found = scanned->emplace(file, RecordIndex::Read(file)).first;
    return found->second.get();
}

void RecordFileScan::Forget(const std::string& file)
{
    if (scanned)
        scanned->erase(file);
}
