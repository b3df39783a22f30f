#include "util/RecordIndex.h"

#include <sstream>

#include "platform/StandardOutput.h"
#include "util/RecordBytes.h"

using namespace recordbytes;

namespace {

void AddLine(std::string& trace, const char* text, int value)
{
    trace += text;
    trace += std::to_string(value);
    trace += '\n';
}

} // namespace

std::unique_ptr<RecordIndex> RecordIndex::Read(const std::string& file)
{
    std::string bytes;
    if (!ReadFile(file, bytes))
        return nullptr;
    std::unique_ptr<RecordIndex> index(new RecordIndex(std::move(bytes)));
    index->Index();
    return index;
}

RecordIndex::RecordIndex(std::string bytes) : m_bytes(std::move(bytes)) {}

std::string RecordIndex::TextOf(std::size_t from, std::size_t to) const
{
    return recordbytes::TextOf(m_bytes, from, to);
}

// Walks the records once the way a search for a number that no record
// carries walks them, noting each step and the trace it writes.
void RecordIndex::Index()
{
    const std::size_t firstEnd = m_bytes.find('\n');
    {
        std::istringstream firstLine(m_bytes.substr(0, firstEnd));
        m_hasFirstNumber = static_cast<bool>(firstLine >> m_A0);
    }
    if (!m_hasFirstNumber)
        return;
    m_textStart = firstEnd == std::string::npos ? m_bytes.size() : firstEnd + 1;

    std::size_t next = 0;
    const std::size_t blank =
        firstEnd == std::string::npos ? std::string::npos : FindBlankLine(m_bytes, firstEnd, next);
    if (blank == std::string::npos) {
        // No blank line: the whole text is the first and only record.
        m_singleRecord = true;
        AddLine(m_headTrace, "FINALL FIRST Instruction ActionNo = \t ", m_A0);
        m_firstEnd = WithoutFinalLineEnd(m_bytes, m_textStart, m_bytes.size());
        return;
    }
    AddLine(m_headTrace, "FIRST Instruction ActionNo = \t ", m_A0);
    m_firstEnd = blank;

    int last = m_A0;
    std::size_t begin = next;
    for (;;) {
        std::size_t end = FindBlankLine(m_bytes, begin, next);
        const bool closed = end != std::string::npos;
        if (!closed) {
            AddLine(m_walkTrace, "FINALL NEXT Instruction ActionNo = \t ", last);
            if (m_bytes.find('\n', begin) == std::string::npos) {
                AddLine(m_endTrace, "TOTAL FINALL NEXT Instruction ActionNo = \t ", last);
                return;
            }
            // A last record that no blank line closes: it runs to the end of the file.
            end = WithoutFinalLineEnd(m_bytes, begin, m_bytes.size());
        }
        const int actionNo = LeadingInt(m_bytes, begin, end);
        last = actionNo;
        AddLine(m_walkTrace, "NEXT Instruction ActionNo = \t ", actionNo);
        m_steps.push_back(Step{m_walkTrace.size(), begin, end});
        if (actionNo == 0) {
            m_endTrace = "LAST NULL Instruction IS VOID  ->| ActionNo = \n";
            return;
        }
        m_stepOf.emplace(actionNo, m_steps.size() - 1);
        if (!closed) {
            AddLine(m_endTrace, "TOTAL FINALL NEXT Instruction ActionNo = \t ", last);
            return;
        }
        begin = next;
    }
}

std::string RecordIndex::Find(int N) const
{
    if (!m_hasFirstNumber)
        return std::string();
    // The trace: its first lines, then the walk over the later records up to
    // the one found, then its last line; written at once.
    std::string head;
    AddLine(head, "NEED No of Instruction = \t ", N);
    head += m_headTrace;
    std::size_t walked = 0;
    std::string tail;
    std::string result;
    if (N == m_A0) {
        head += "FIRST Instruction IS : \n \n";
        result = TextOf(m_textStart, m_firstEnd);
    } else if (!m_singleRecord) {
        const auto found = m_stepOf.find(N);
        if (found != m_stepOf.end()) {
            const Step& step = m_steps[found->second];
            result = "\n" + TextOf(step.begin, step.end);
            walked = step.traceEnd;
            tail = "NEW Instruction IS : \n " + result + "\n";
        } else {
            walked = m_walkTrace.size();
            tail = m_endTrace;
        }
    }
    platform::WriteStandardOutput(
        {{head.data(), head.size()}, {m_walkTrace.data(), walked}, {tail.data(), tail.size()}});
    return result;
}
