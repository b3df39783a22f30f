#pragma once
// The span in which the record finder keeps its readings of files.
#include <memory>
#include <string>

class RecordIndex;

// While alive, the record finder reads each file once and answers every
// look-up of it from that reading (one load or one search of a file). The
// next scan reads the file afresh. Scans nest: the outermost keeps the readings.
class RecordFileScan {
public:
    RecordFileScan();
    ~RecordFileScan();
    RecordFileScan(const RecordFileScan&) = delete;
    RecordFileScan& operator=(const RecordFileScan&) = delete;

    // The reading of the file kept by the live scan, read now when the scan
    // has none yet; without a scan a reading of its own, held in `own`.
    static const RecordIndex* IndexOf(const std::string& file, std::unique_ptr<RecordIndex>& own);
    // The live scan drops its reading of the file (the file is being changed).
    static void Forget(const std::string& file);

private:
    bool m_outermost;
};
