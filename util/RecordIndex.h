#pragma once
// One reading of a saved .dia file for the record finder: its bytes, where
// each record lies, and the search trace the finder writes, built once.
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class RecordIndex {
public:
    // Reads the file; null when it cannot be read.
    static std::unique_ptr<RecordIndex> Read(const std::string& file);

    // GetInstruction on the bytes read: the record text of record N, its
    // search trace written to standard output.
    std::string Find(int N) const;

private:
    // A record after the first, as the search meets it.
    struct Step {
        std::size_t traceEnd;   // end of the trace lines up to this record in m_walkTrace
        std::size_t begin, end; // the record's bytes
    };

    explicit RecordIndex(std::string bytes);
    void Index();
    std::string TextOf(std::size_t from, std::size_t to) const;

    std::string m_bytes;
    bool m_hasFirstNumber = false;
    int m_A0 = 0;
    std::size_t m_textStart = 0;
    std::size_t m_firstEnd = 0;   // end of the first record's text
    bool m_singleRecord = false; // no blank line: the whole text is one record
    std::string m_headTrace;     // the first record's trace line
    std::vector<Step> m_steps;
    std::string m_walkTrace; // the trace lines of the whole walk over the later records
    std::string m_endTrace;  // the trace line of a search that finds nothing
    std::unordered_map<int, std::size_t> m_stepOf; // ActionNo -> the first step that carries it
};
