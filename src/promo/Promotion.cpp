/*
 * Runs the promotion from its first download to the page on the screen. Init makes the layer and
 * fetches the configuration, onConfig finds the packs that differ, and fetchMore and onPack bring
 * them in under a shared byte budget. A job on the worker then turns them into a plan, and
 * takeOutcome stores its result and sets m_ready, which Show and the listener calls wait for. A
 * failed pack ends the update with a tidying job instead. HideAndRefresh clears m_ready and runs a
 * job on the stored configuration without fetching.
 */
#include "promo/Promotion.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "base/FileIO.h"
#include "base/Log.h"
#include "base/Printable.h"
#include "base/Random.h"
#include "engine/scene/Stage.h"
#include "promo/rules/Packs.h"
#include "promo/rules/Xxtea.h"

namespace promo {
namespace {

constexpr Size kDesignSize{1080, 1920};

}  // namespace

Promotion::Promotion(Options options) : m_options(std::move(options)) {
    // Addresses are made by appending names directly, so the slash has to be there.
    m_options.url = withFinalSlash(m_options.url);
}

// Downloads and the worker call back into this object, so both are cancelled before its members
// go.
Promotion::~Promotion() {
    if (m_options.fetcher) m_options.fetcher->cancelAll();
    m_worker.cancel();
}

void Promotion::detail(const std::string& line) const {
    if (m_logLevel == 1) Log::warning("{}", printable(line, kLongestLine));
}

// Logs the lines that a job collected. Those not marked `always` go through detail and appear only
// at log level 1.
void Promotion::report(const Outcome& outcome) {
    for (const Line& line : outcome.lines) {
        if (line.always) {
            Log::info("{}", printable(line.text, kLongestLine));
        } else {
            detail(line.text);
        }
    }
}

// A second call returns at once, so there is one layer and one configuration fetch. Without a
// fetcher only the layer is made.
void Promotion::Init() {
    if (m_pLayer) return;
    const Size visible = engine::Stage::get().size();
    m_visibleSize = visible;
    m_pLayer = engine::Node::create();
    m_pLayer->setSize(kDesignSize);
    m_pLayer->setAnchor({0.5f, 0.5f});
    // The design height is fixed, so the layer scales with the screen's height.
    m_fScale = visible.height / kDesignSize.height;
    m_pLayer->setScale(m_fScale);
    m_pLayer->setPosition(visible.width / 2, visible.height / 2);
    if (visible.width <= m_fMaxWidth * m_fScale) m_fMaxWidth = (visible.width - 2 * m_plan.widthOffset) / m_fScale;
    // On 1080 by 1920 this is 1; on 1080 by 2340 the scale is 1.219 and this is 0.82. The full
    // page uses it only below 1.
    m_fAnimScale = visible.width / (m_fScale * kDesignSize.width);

    if (!m_options.fetcher) return;
    // What an update cut short by a quit left on its way.
    clearIncoming(m_options.folder);
    m_downloadTasks.clear();
    m_updating = true;
    // The limit applies to the enciphered bytes as they arrive; onConfig deciphers them.
    m_options.fetcher->fetch(m_options.url + kConfigFile, Config::kMaxBytes * 2,
                             [this](Fetcher::Answer answer) { onConfig(std::move(answer)); });
}

std::string Promotion::packsFolder() const {
    return m_options.folder + kPacksFolder;
}

void Promotion::onConfig(Fetcher::Answer answer) {
    // No job starts on this path, so m_ready and everything shown stay as they were.
    if (!answer.ok) {
        Log::warning("--unitypushad-- donwload error: {}", printable(answer.error, kLongestLine));
        m_updating = false;
        return;
    }
    m_strNewConfig = answer.bytes.empty() ? std::string() : xxtea_decrypt(answer.bytes, m_options.key);
    const KeptConfig kept = readKeptConfig(m_options.folder);
    if (!kept.problem.empty()) {
        Log::warning("--unitypushad-- {}; every pack is fetched again", printable(kept.problem, kLongestLine));
    }
    const auto packs = packsToFetch(kept.text, m_strNewConfig);
    if (!packs) {
        detail(packs.error());
        m_updating = false;
        return;
    }
    m_waitingPacks = *packs;
    // In the order of the configuration, taken from the back.
    std::reverse(m_waitingPacks.begin(), m_waitingPacks.end());
    for (const PackFetch& pack : *packs) m_downloadTasks[pack.name] = Pack::Waiting;
    m_fetching = 0;
    m_bytesTaken = 0;
    // The job runs even with nothing to fetch, because its outcome supplies the plan and files
    // that make the module ready.
    if (m_downloadTasks.empty()) {
        finishUpdate();
        return;
    }
    fetchMore();
}

// Starts downloads until the number allowed at once is running, reserving for each the most it may
// take. With a budget of 100 and 40 a pack, three downloads reserve 40, 40 and 20; if the first
// turns out to be 10, onPack gives 30 back for the next.
void Promotion::fetchMore() {
    const PackLimits limits;
    while (!m_waitingPacks.empty() && m_fetching < limits.downloadsAtOnce) {
        // The inner min keeps the unsigned subtraction from wrapping round if more than the budget
        // has been taken.
        const std::uint64_t left = limits.fetchedBytes - std::min(m_bytesTaken, limits.fetchedBytes);
        const std::uint64_t limit = std::min(limits.packBytes, left);
        if (limit == 0) {
            // While downloads run, their answers may still give back part of the budget, so the
            // update just waits. With none running nothing more can come back.
            if (m_fetching == 0) abandonUpdate(fmt::format("the packs are larger than {} bytes", limits.fetchedBytes));
            return;
        }
        const PackFetch pack = m_waitingPacks.back();
        m_waitingPacks.pop_back();
        // Set before the fetch starts, so that even an immediate answer finds its pack in the
        // state onPack expects.
        m_downloadTasks[pack.name] = Pack::Fetching;
        ++m_fetching;
        m_bytesTaken += limit;
        m_options.fetcher->fetchFile(
            packAddress(m_options.url, pack.name, pack.version),
            m_options.folder + kIncomingFolder + pack.name + ".zip", limit,
            [this, name = pack.name, limit](Fetcher::Answer answer) { onPack(name, limit, std::move(answer)); });
    }
}

void Promotion::onPack(const std::string& name, std::uint64_t reserved, Fetcher::Answer answer) {
    const auto task = m_downloadTasks.find(name);
    // Ignores an answer for a pack that has already arrived or whose table was cleared by
    // abandonUpdate.
    if (task == m_downloadTasks.end() || task->second != Pack::Fetching) return;
    --m_fetching;
    if (!answer.ok) {
        abandonUpdate("pack " + name + ": " + answer.error);
        return;
    }
    task->second = Pack::Arrived;
    // What it took in truth, in place of what it might have.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(m_options.folder + kIncomingFolder + name + ".zip", error);
    m_bytesTaken -= reserved;
    // If the size cannot be read, the whole reservation stays counted, so the budget is never
    // underestimated.
    m_bytesTaken += error ? reserved : std::min<std::uint64_t>(size, reserved);
    // With downloads running but no packs waiting, fetchMore does nothing; the last answer falls
    // through to finishUpdate.
    if (m_fetching > 0 || !m_waitingPacks.empty()) {
        fetchMore();
        return;
    }
    finishUpdate();
}

void Promotion::abandonUpdate(const std::string& why) {
    detail("--unitypushad-- " + why);
    // The update is left for the next start, which sees the same differences and fetches the same packs.
    Log::info("--unitypushad-- time out");
    m_options.fetcher->cancelAll();
    m_downloadTasks.clear();
    m_waitingPacks.clear();
    m_fetching = 0;
    Job job;
    job.kind = Job::Kind::Tidy;
    startJob(std::move(job));
}

void Promotion::finishUpdate() {
    Job job;
    job.kind = Job::Kind::Update;
    job.configText = m_strNewConfig;
    for (const auto& [name, state] : m_downloadTasks) job.packs.push_back(name);
    m_downloadTasks.clear();
    startJob(std::move(job));
}

// Gives the job its own copies of the plan, settings and listener, so it need not read members
// that may change meanwhile. Callers set the kind and any text or packs first; m_updating stays
// true until takeOutcome.
void Promotion::startJob(Job job) {
    job.folder = m_options.folder;
    job.key = m_options.key;
    job.current = m_plan;
    // Without a listener each package counts as not installed.
    job.installed = [listener = m_isInstalled](const std::string& package) { return listener && listener(package); };
    job.seed = Random::shared().next();
    job.unpack = m_options.unpack;
    m_updating = true;
    m_worker = engine::Task::start([job = std::move(job)](std::stop_token stop) { return runJob(job, stop); },
                                   [this](Outcome outcome) { takeOutcome(std::move(outcome)); });
}

// Takes over a job's result. If the outcome is not ready or its configuration does not load, the
// previous state stays whole. Otherwise configuration, plan and files change together, since the
// plan's indexes refer to the other two, and m_ready comes last.
void Promotion::takeOutcome(Outcome outcome) {
    m_updating = false;
    report(outcome);
    if (!outcome.ready) return;
    auto config = Config::load(outcome.configText, m_base);
    if (!config) return;
    config->removeNeverShown();
    m_config = std::make_unique<Config>(*std::move(config));
    m_configText = std::move(outcome.configText);
    m_base = outcome.base;
    m_plan = outcome.plan;
    m_files = std::move(outcome.files);
    m_ready = true;
}

const std::vector<int>& Promotion::showList() const {
    return m_plan.showList;
}

// Turns the place in the show list into a game's number: with a list of 7, 3, 9 and place 1 the
// answer is 3. It is -1 before the module is ready or when the place is outside the list.
int Promotion::currentGame() const {
    if (!m_ready || m_plan.curIndex < 0 || m_plan.curIndex >= static_cast<int>(m_plan.showList.size())) return -1;
    return m_plan.showList[m_plan.curIndex];
}

std::string Promotion::currentText(const char* key) {
    const int game = currentGame();
    const auto value = game < 0 ? Read<std::string>(fail("")) : m_config->GetCfgDataString(game, key);
    if (!value) {
        detail("--unitypushad-- unexpected error");
        return {};
    }
    return *value;
}

std::string Promotion::GetCurrentGameName() {
    return currentText("name");
}

std::string Promotion::GetCurrentGameVideoName() {
    return currentText("nameVideo");
}

std::string Promotion::GetCurrentGameVideoDescript() {
    return currentText("videoDescript");
}

std::string Promotion::GetCurrentGameNameNoNull() {
    std::string name = GetCurrentGameName();
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

// Both texts must be readable before the listener is called, so one missing field stops the call.
// An unset listener is passed over silently.
void Promotion::callListener(const Listener& listener) {
    if (!m_ready) {
        detail("--unitypushad-- loading...please wait!");
        return;
    }
    const int game = currentGame();
    const auto package = game < 0 ? Read<std::string>(fail("")) : m_config->GetCfgDataString(game, "packageName");
    const auto appId = game < 0 ? Read<std::string>(fail("")) : m_config->GetCfgDataString(game, "iosAppID");
    if (!package || !appId) {
        detail("--unitypushad-- unexpected error");
        return;
    }
    if (listener) listener(*package, *appId);
}

void Promotion::ForceClickGame() {
    callListener(m_gameClick);
}

void Promotion::CallCloseCallback() {
    callListener(m_gameClose);
}

void Promotion::ForeceClickWindowGame() {
    callListener(m_windowGameClick);
}

// True only if the current game names a playable page and the full screen is switched on.
bool Promotion::IsFullScreenCanShow() {
    if (!m_pLayer || !m_base.openFullScreen || !m_ready) return false;
    const int game = currentGame();
    if (game < 0) return false;
    const auto playable = m_config->GetCfgDataString(game, "playable");
    return playable && !playable->empty();
}

void Promotion::Show() {
    if (!m_pLayer) {
        Log::info("--unitypushad-- please init first!");
        return;
    }
    if (!m_base.openFullScreen) {
        Log::info("--unitypushad-- close config show!");
        return;
    }
    if (!m_ready) {
        Log::info("--unitypushad-- not ready to show!");
        return;
    }
    const int game = currentGame();
    const auto playable = game < 0 ? Read<std::string>(fail("")) : m_config->GetCfgDataString(game, "playable");
    if (playable && !playable->empty()) {
        if (!CreatePlayablePushAdGameLayer(GetCurrentGameName() + "/" + *playable)) {
            Log::info("--unitypushad-- create playable game object error!");
            return;
        }
    } else if (!m_pAnim || m_bPageDirty) {
        // The page stays dirty until a build succeeds, so that a failed one is never shown half made.
        if (!CreatePushAdGameLayer()) {
            Log::info("--unitypushad-- create game object error!");
            return;
        }
        m_bPageDirty = false;
    }
    // A layer already in a scene is not added twice. Without a scene the built page waits for a
    // later call.
    if (!m_pLayer->parent() && engine::Stage::get().scene()) engine::Stage::get().scene()->addChild(m_pLayer, 9999);
}

void Promotion::Hide() {
    if (!m_pLayer) {
        Log::info("--unitypushad-- please init first!");
        return;
    }
    // The layer leaves the scene but is still held here, so the next Show can use the page again
    // without building it.
    m_pLayer->detach();
}

void Promotion::HideAndRefresh() {
    Log::info("---------cross----HideAndRefresh--11111");
    if (!m_pLayer) {
        Log::info("--unitypushad-- please init first!");
        return;
    }
    Log::info("---------cross----HideAndRefresh--22222");
    if (!m_ready) {
        Log::info("--unitypushad-- loading...please wait!");
        return;
    }
    Log::info("---------cross----HideAndRefresh--33333");
    if (m_pLayer->parent()) m_pLayer->detach();
    // Until the job's outcome arrives, Show and the listener calls turn requests away.
    m_ready = false;
    m_bPageDirty = true;
    m_bWindowDirty = true;
    // Must precede startJob, which copies the plan into the job.
    m_plan.curIndex = 0;
    Job job;
    job.kind = Job::Kind::Refresh;
    // Works from the text stored by the last good outcome, so a refresh needs no network.
    job.configText = m_configText;
    startJob(std::move(job));
}

}  // namespace promo
