#pragma once
// Seeded random mutation of the damaged-file corpus of .dia fixtures.
#include <dirent.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "TestSupport.h"

// Every .dia file of the fixture corpus, as bytes.
inline std::vector<std::string> Corpus()
{
    const std::string dir = std::string(PLOTIRA_FIXTURES) + "/dia";
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* entry = readdir(d)) {
            const std::string name = entry->d_name;
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".dia") == 0)
                names.push_back(name);
        }
        closedir(d);
    }
    std::sort(names.begin(), names.end()); // the same order, so the same mutations, every run
    std::vector<std::string> files;
    for (const std::string& name : names)
        files.push_back(ReadFileBytes(dir + "/" + name));
    return files;
}

inline std::string Mutate(std::string bytes, std::mt19937& random)
{
    const char pieces[][4] = {"\r\n", "\n", "\n\n", "0", "-", "1", ".", " ", "\x00", "\xff"};
    const int edits = 1 + static_cast<int>(random() % 8);
    for (int i = 0; i < edits; ++i) {
        const std::size_t at = bytes.empty() ? 0 : random() % (bytes.size() + 1);
        switch (random() % 4) {
        case 0: // erase a run
            if (!bytes.empty())
                bytes.erase(at < bytes.size() ? at : bytes.size() - 1, 1 + random() % 40);
            break;
        case 1: { // insert a piece of record syntax
            const char* piece = pieces[random() % (sizeof pieces / sizeof pieces[0])];
            bytes.insert(at, piece, piece[0] == '\0' ? 1 : std::char_traits<char>::length(piece));
            break;
        }
        case 2: // overwrite a byte
            if (at < bytes.size())
                bytes[at] = static_cast<char>(random());
            break;
        default: // repeat a run
            if (at < bytes.size())
                bytes.insert(at, bytes.substr(at, 1 + random() % 300));
            break;
        }
    }
    return bytes;
}
