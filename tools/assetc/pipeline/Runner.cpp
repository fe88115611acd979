/*
 * Brings the files of the output folder in line with the jobs, redoing only those whose
 * fingerprint or files differ from what the manifest recorded last time. The manifest is read
 * first, then threads update one job each, and the rest runs on a single thread. That later part
 * needs the finished records: it looks for files claimed twice, removes files that no record names
 * any more, and saves the new manifest last. Faults are kept per job, so one failure does not stop
 * the others.
 */
#include "assetc/pipeline/Runner.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>

#include "assetc/source/SourceFile.h"
#include "base/FileIO.h"
#include "base/Parallel.h"

namespace assetc {
namespace {

namespace fs = std::filesystem;

/// What one job made, and from what.
struct Record {
    std::string fingerprint;
    std::vector<std::string> outputs;
};
using Manifest = std::map<std::string, Record>;

// Takes the place of the fingerprint of a job with a fault, so that the next run does the job
// again while the manifest still remembers its files.
constexpr std::string_view kUnfinished = "unfinished";

class Runner {
public:
    Runner(const Jobs& jobs, const RunOptions& options)
        : m_jobs(jobs), m_options(options), m_records(jobs.size()), m_faults(jobs.size()) {}

    Report run() {
        readManifest();
        forEachIndex(static_cast<int>(m_jobs.size()), m_options.threads, [this](int job) { update(job); });
        checkOwners();
        Report report{m_written, removeStale(), {}};
        // Two jobs that claim one file carry the same text, which is reported once.
        for (std::string& fault : m_faults) {
            if (!fault.empty() && std::ranges::count(report.faults, fault) == 0) report.faults.push_back(fault);
        }
        if (const Status saved = writeManifest(); !saved) report.faults.push_back(saved.error());
        return report;
    }

private:
    std::string pathOf(const std::string& name) const { return m_options.outputFolder + "/" + name; }
    std::string manifestPath() const { return pathOf(".manifest"); }

    // A line holds a job's id, its fingerprint and then its outputs, parted by tabs. Without a
    // manifest there are no earlier records, so each job runs.
    void readManifest() {
        const auto text = file::read(manifestPath());
        for (const std::string& line : split(text ? *text : "", "\n")) {
            const auto cells = split(line, "\t");
            if (cells.size() >= 2) m_earlier[cells[0]] = {cells[1], {cells.begin() + 2, cells.end()}};
        }
    }

    Status writeManifest() const {
        std::string text;
        for (std::size_t i = 0; i < m_jobs.size(); ++i) {
            text += fmt::format("{}\t{}", m_jobs[i].id, m_faults[i].empty() ? m_records[i].fingerprint : kUnfinished);
            for (const std::string& name : m_records[i].outputs) text += "\t" + name;
            text += "\n";
        }
        if (Status made = file::makeFolder(m_options.outputFolder); !made) return made;
        return file::replace(manifestPath(), text, file::Sync::No);
    }

    void update(std::size_t index) {
        const Job& job = m_jobs[index];
        Record& record = m_records[index];
        // Starting from the earlier record means that a job that fails still names its old files,
        // which keeps removeStale from deleting them.
        if (const auto earlier = m_earlier.find(job.id); earlier != m_earlier.end()) record = earlier->second;
        const std::string fingerprint = Fingerprint(job.fingerprint).add(m_options.toolVersion).text();
        const auto present = [this](const std::string& name) { return file::exists(pathOf(name)); };
        if (record.fingerprint == fingerprint && std::ranges::all_of(record.outputs, present)) return;
        try {
            // Built aside and moved into place only after the last output is written, so a fault
            // on the way leaves the earlier record whole.
            Record fresh{fingerprint, {}};
            for (const Output& output : job.run()) {
                write(output, job.where);
                fresh.outputs.push_back(output.name);
            }
            record = std::move(fresh);
        } catch (const std::exception& fault) {
            m_faults[index] = fault.what();
        }
    }

    void write(const Output& output, const Where& where) {
        const fs::path name(output.name);
        // Compares whole path components: "a/../b" is refused, but "a..b" is an ordinary name.
        if (name.empty() || name.is_absolute() || std::ranges::count(name, "..") > 0) {
            throw Fault(where, "'{}' is not a name inside the asset folder", output.name);
        }
        const fs::path path = pathOf(output.name);
        // Two jobs may name one file; that is reported afterwards, so they must not trip over each other here.
        const std::lock_guard lock(m_writing);
        Status status = file::makeFolder(path.parent_path());
        if (status) status = file::replace(path, output.bytes, file::Sync::No);
        if (!status) throw Fault(where, "{}", status.error());
        ++m_written;
    }

    // Marks both jobs when they claim the same file, so both count as unfinished and run again
    // next time. Jobs that already failed are passed over, since their records describe an earlier
    // run.
    void checkOwners() {
        std::map<std::string, std::size_t> owners;
        for (std::size_t i = 0; i < m_jobs.size(); ++i) {
            if (!m_faults[i].empty()) continue;
            for (const std::string& name : m_records[i].outputs) {
                const auto [owner, isFirst] = owners.emplace(name, i);
                if (isFirst) continue;
                const Fault fault(m_jobs[i].where, "'{}' is also made by {}", name, m_jobs[owner->second].where.text());
                m_faults[i] = m_faults[owner->second] = fault.what();
            }
        }
    }

    // Must run before the manifest is replaced, but works from the copy in memory: a file goes
    // when an earlier record names it and no current one does.
    int removeStale() const {
        std::set<std::string> current;
        for (const Record& record : m_records) current.insert(record.outputs.begin(), record.outputs.end());
        int removed = 0;
        for (const auto& [id, record] : m_earlier) {
            for (const std::string& name : record.outputs) {
                if (!current.contains(name) && file::remove(pathOf(name))) ++removed;
            }
        }
        return removed;
    }

    const Jobs& m_jobs;
    const RunOptions& m_options;
    Manifest m_earlier;
    // One slot for each job, sized before the threads start; a thread touches only the slots of
    // its own job, so these need no lock.
    std::vector<Record> m_records;
    std::vector<std::string> m_faults;
    std::mutex m_writing;
    int m_written = 0;
};

}  // namespace

Report runJobs(const Jobs& jobs, const RunOptions& options) {
    return Runner(jobs, options).run();
}

}  // namespace assetc
