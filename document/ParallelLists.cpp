/*
 * Defines the process-wide lists and moves one object's entries out of and back into the three
 * shape-parallel lists. Taking erases by index, shifting later elements down by one. Putting
 * appends, so an object that is taken and put back ends up last in each list it had an entry in.
 */
#include "document/ParallelLists.h"

#include "plot/TriMap.h"

std::vector<int> vTypes;
std::vector<int> vColors;
std::vector<IntPoint> vLineShape;

std::vector<IntPoint> vClickPoints;
std::vector<IntPoint> vClickPoints2;
std::vector<TriMapPoint> vPathPoints;

ParallelEntries TakeParallelEntries(std::size_t index)
{
    ParallelEntries entries;
    // A list too short for the index is left alone, and its part stays unset.
    if (index < vTypes.size()) {
        entries.hasType = true;
        entries.type = vTypes[index];
        vTypes.erase(vTypes.begin() + static_cast<std::ptrdiff_t>(index));
    }
    if (index < vColors.size()) {
        entries.hasColor = true;
        entries.color = vColors[index];
        vColors.erase(vColors.begin() + static_cast<std::ptrdiff_t>(index));
    }
    if (index < vLineShape.size()) {
        entries.hasLineShape = true;
        entries.lineShape = vLineShape[index];
        vLineShape.erase(vLineShape.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return entries;
}

void PutParallelEntries(const ParallelEntries& entries)
{
    if (entries.hasType)
        vTypes.push_back(entries.type);
    if (entries.hasColor)
        vColors.push_back(entries.color);
    if (entries.hasLineShape)
        vLineShape.push_back(entries.lineShape);
}
