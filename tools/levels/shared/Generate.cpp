#include "levels/shared/Generate.h"

#include <algorithm>
#include <set>
#include <span>

#include "base/Parallel.h"
#include "levels/shared/ProgressBar.h"
#include "levels/shared/Verify.h"

namespace levels {
namespace {

constexpr int kDraftsPerRound = 64;
constexpr int kFruitlessDraftLimit = 50'000;
constexpr int kCandidatesPerPinnedLevel = 12;

/// Whether drafting may end with fewer candidates than asked for, once no new one turns up.
enum class Shortfall { Fails, Allowed };

struct Candidate {
    Row row;
    Rating rating;
};

/// FNV-1a, which unlike std::hash is the same everywhere.
std::uint32_t seedOf(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const unsigned char letter : name) hash = (hash ^ letter) * 16777619u;
    return hash;
}

int candidatesNeeded(const Table& table) {
    int total = static_cast<int>(table.pinned.size()) * kCandidatesPerPinnedLevel;
    for (const Batch& batch : table.batches) total += batch.count * batch.surplus;
    return total;
}

/// Which of a batch's sorted candidates takes a place in it. Random drafts are mostly easy, so the ramp strides
/// through the easy ones and ends by taking every one of the hardest.
std::int64_t rankFor(const Batch& batch, int place) {
    const std::int64_t spare = batch.count * (batch.surplus - 1);
    const std::int64_t last = std::max(batch.count - 1, 1);
    const std::int64_t toGo = last - place;
    return place + spare - spare * toGo * toGo / (last * last);
}

class Generator {
public:
    Generator(const Table& table, int jobs, const Taken& taken)
        : m_table(table), m_jobs(jobs), m_progress(table.file, candidatesNeeded(table)) {
        for (const auto& [identity, where] : taken) m_kept.insert(identity);
    }

    Result<Rows> run() {
        for (const auto& [id, draft] : m_table.pinned) {
            if (const Status made = makePinned(id, draft); !made) return made.failure();
        }
        const std::vector<int> ids = m_table.ids();
        std::span<const int> unfilled = ids;
        for (const Batch& batch : m_table.batches) {
            if (batch.count > std::ssize(unfilled)) return fail("the batches hold more levels than the packages");
            if (const Status made = makeBatch(batch, unfilled.first(batch.count)); !made) return made.failure();
            unfilled = unfilled.subspan(batch.count);
        }
        if (!unfilled.empty()) return fail("no batch holds level {}", unfilled.front());
        return m_rows;
    }

private:
    Status makePinned(int id, const Draft& draft) {
        // A lesson's board may have fewer forms than there are candidates; the easiest of those there are will do.
        const auto candidates =
            gather(fmt::format("level {}", id), draft, kCandidatesPerPinnedLevel, Shortfall::Allowed);
        if (!candidates) return candidates.failure();
        keep(id, candidates->front());
        return {};
    }

    Status makeBatch(const Batch& batch, std::span<const int> ids) {
        const auto candidates =
            gather(fmt::format("levels from {}", ids.front()), batch.draft, batch.count * batch.surplus);
        if (!candidates) return candidates.failure();
        for (int place = 0; place < batch.count; ++place) {
            if (!m_table.pinned.contains(ids[place])) keep(ids[place], (*candidates)[rankFor(batch, place)]);
        }
        return {};
    }

    void keep(int id, const Candidate& candidate) {
        m_rows[id] = candidate.row;
        m_kept.insert(candidate.rating.identity);
    }

    /// Drafts until `count` differ from each other and from the levels kept so far; returns them easiest first.
    Result<std::vector<Candidate>> gather(const std::string& name, const Draft& draft, int count,
                                          Shortfall shortfall = Shortfall::Fails) {
        std::vector<Candidate> candidates;
        std::set<std::string> seen = m_kept;
        int lastFind = 0;
        for (int first = 0; std::ssize(candidates) < count; first += kDraftsPerRound) {
            if (first - lastFind > kFruitlessDraftLimit) {
                if (shortfall == Shortfall::Allowed && !candidates.empty()) break;
                return fail("{}: found only {} of {} different drafts", name, candidates.size(), count);
            }
            for (std::optional<Candidate>& drafted : draftRound(name, draft, first)) {
                if (!drafted || std::ssize(candidates) == count) continue;
                if (!seen.insert(drafted->rating.identity).second) continue;
                candidates.push_back(std::move(*drafted));
                m_progress.advance();
                lastFind = first;
            }
        }
        std::ranges::stable_sort(
            candidates, {}, [](const Candidate& each) -> auto& { return each.rating.difficulty; });
        return candidates;
    }

    std::vector<std::optional<Candidate>> draftRound(const std::string& name, const Draft& draft, int first) const {
        std::vector<std::optional<Candidate>> round(kDraftsPerRound);
        forEachIndex(kDraftsPerRound, m_jobs, [&](int index) {
            Random random(seedOf(fmt::format("{} {} {}", m_table.file, name, first + index)));
            const std::optional<Row> row = draft(random);
            if (!row) return;
            if (const auto rating = m_table.rate(*row)) round[index] = Candidate{*row, *rating};
        });
        return round;
    }

    const Table& m_table;
    int m_jobs;
    ProgressBar m_progress;
    Rows m_rows;
    std::set<std::string> m_kept;  ///< The identities of m_rows and of the levels taken before.
};

}  // namespace

Result<Rows> generate(const Table& table, int jobs, const Taken& taken) {
    return Generator(table, jobs, taken).run();
}

Result<Rows> generateInFamily(const Family& family, const Table& table, const std::string& folder, int jobs) {
    const auto taken = takenBefore(family, table, folder, jobs);
    if (!taken) return taken.failure();
    return generate(table, jobs, *taken);
}

}  // namespace levels
