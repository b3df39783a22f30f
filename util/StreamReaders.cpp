/*
 * Wrap stream extraction, giving a fixed default for each failed read; a failed int in
 * ReadIntThenWord also leaves the word empty.
 */
#include "util/StreamReaders.h"

int ReadInt(std::istream& in)
{
    int value = 0;
    // Gives 0 even on overflow, where the stream itself stores the int's limit.
    if (!(in >> value))
        return 0;
    return value;
}

double ReadDouble(std::istream& in)
{
    double value = 0.0;
    if (!(in >> value))
        return 0.0;
    return value;
}

std::string ReadWord(std::istream& in)
{
    std::string word;
    if (!(in >> word))
        return std::string();
    return word;
}

std::string ReadIntThenWord(std::istream& in)
{
    ReadInt(in);
    return ReadWord(in);
}
