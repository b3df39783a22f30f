/*
 * Holds at most one temporary copy in a function-local static slot keyed by file name. Taking it
 * hands over ownership only for a matching name; keeping a new copy destroys the old one.
 */
#include "document/PreparedCopy.h"

#include <utility>

#include "platform/TemporaryCopy.h"

namespace {

struct Slot {
    wxString file;
    std::unique_ptr<platform::TemporaryCopy> copy;
};

Slot& Kept()
{
    static Slot slot;
    return slot;
}

} // namespace

void KeepPreparedCopy(const wxString& file, std::unique_ptr<platform::TemporaryCopy> copy)
{
    Kept().file = file;
    Kept().copy = std::move(copy);
}

std::unique_ptr<platform::TemporaryCopy> TakePreparedCopy(const wxString& file)
{
    if (!Kept().copy || Kept().file != file)
        return nullptr;
    Kept().file.clear();
    return std::move(Kept().copy);
}

void DropPreparedCopy()
{
    Kept().file.clear();
    Kept().copy.reset();
}
