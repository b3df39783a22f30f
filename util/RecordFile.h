#pragma once
// Record-level operations on saved .dia files: find a record by its ActionNo,
// patch a record's colour code in place, and rewrite a file's first line.
#include <string>

// The text of the record whose ActionNo is N: for the file's first record its
// lines from the id on, for a later record "\n" and its lines from the
// ActionNo on; lines joined by "\n", no final line end. Empty when the file
// holds no such record. Traces its search to standard output, flushed when
// it returns. Inside a RecordFileScan the file is read once for all look-ups.
std::string GetInstruction(const std::string& file, int N);

// Overwrites the first two characters of the colour code line (line 4) of
// record N (counted by blank lines) in place. Writes nothing when the file
// does not hold that line whole or is no regular file. True when the characters were written.
bool PatchRecordCode(const std::string& file, int N, const std::string& code);

// Writes the file anew: value, then the text after its first line.
void ReplaceFirstLine(const std::string& file, int value);
// Writes the file anew: text, CR, the old first line cut back to its
// second-to-last backslash, CR, the rest of the file.
void PushFirstLine(const std::string& file, const std::string& text);
// PushFirstLine on "c:\_\" + name with "c:\_\" as the text.
void PushFirstLineInDir(const std::string& name);
