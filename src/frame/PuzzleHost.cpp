#include "frame/PuzzleHost.h"

#include <algorithm>

#include "base/Log.h"
#include "core/data/LevelTables.h"
#include "core/state/RuntimeParam.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "engine/files/Files.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/Time.h"
#include "frame/FamilyRow.h"
#include "frame/hud/Hud.h"
#include "frame/skin/SkinRows.h"
#include "platform/MySdkTool.h"

namespace frame {
namespace {

using game_ui::globalData;

constexpr int kPuzzleZ = 2;
/// Under the top bar, over the ground and the theme's backdrop.
constexpr int kOwnBackgroundZ = 0;
constexpr float kRaise = 40;
constexpr float kRaiseOnTallScreens = 120;
constexpr float kLateRemovalSeconds = 0.1f;

void clearResumeFile() {
    ResumeFile(engine::files::writablePath()).clear();
}

}  // namespace

PuzzleHost::PuzzleHost(engine::Node& screen, std::function<void(IGameBase&)> wire)
    : m_screen(screen), m_wire(std::move(wire)) {}

bool PuzzleHost::isSkippable() const {
    return m_gameLayer && std::ranges::count(m_row.skipLevels, m_level.index) > 0;
}

void PuzzleHost::build(const LevelRef& level, Opening opening) {
    removePuzzle();
    m_level = level;
    if (const Status created = createPuzzle(); !created) {
        Log::error("{} mode {} package {} level {} cannot be played: {}", level.gameName(), level.mode, level.package,
                   level.index, created.error());
        return;
    }
    sdkTool().myAddDayStartLevel();
    sdkTool().myTGAEventPro(platform::FunnelStep::PuzzleStarted);

    m_gameLayer->setName("puzzle");
    m_gameLayer->setIfHowToPlay(!m_row.tutorialOff);
    m_wire(*m_gameLayer);
    paintBackground();
    if (!traits().keepsPosition) {
        const float raise = sdkTool().myIsIphoneX() ? kRaiseOnTallScreens : kRaise;
        m_gameLayer->setPositionY(raise);
        m_gameLayer->setOffsetPosY(raise);
    }
    savePlayLevel(opening);
    m_screen.addChild(m_gameLayer, kPuzzleZ);
}

void PuzzleHost::paintBackground() {
    if (!m_gameLayer || !traits().ownBackground) return;
    m_gameLayer->setBgColor(globalData().getThemeColor(Hud::kGroundColor));
    if (!m_background) m_background = m_gameLayer->background();
    if (!m_background) return;
    // A theme change lays a new backdrop; the background goes back over it.
    m_background->removeFromParent();
    m_screen.addChild(m_background, kOwnBackgroundZ);
}

void PuzzleHost::forgetPosition() {
    clearResumeFile();
    core::store().set(key::kLastLevel, key::kNoLastLevel);
}

void PuzzleHost::removeGamePlayPlist() {
    for (const std::string& sheet : m_row.sheets) engine::spriteFrames().removeSheet(sheet);
}

Status PuzzleHost::createPuzzle() {
    const PuzzleRow* row = m_level.row();
    if (!row || !row->create) return fail("there is no such puzzle");
    if (m_level.index < 0 || m_level.index >= m_level.levelCount()) return fail("the package has no such level");

    m_row = *row;
    changeGamePlayData();
    addGamePlayPlist();
    const int id = m_row.firstId + m_level.index;
    RuntimeParam::getInstance()->setLevel(m_row.family, id);
    auto created = m_row.create();
    if (!created) return created.failure();
    m_gameLayer = *created;
    return {};
}

void PuzzleHost::removePuzzle() {
    if (const engine::Ref<engine::Node> ground = std::exchange(m_background, nullptr)) ground->removeFromParent();
    const engine::Ref<IGameBase> old = std::exchange(m_gameLayer, nullptr);
    if (!old) return;
    if (!traits().keepsPosition) return old->removeFromParent();
    old->setVisible(false);
    old->stopListeningForTouches();
    old->run(engine::act::sequence({engine::act::delay(kLateRemovalSeconds), engine::act::removeSelf()}));
}

void PuzzleHost::changeGamePlayData() const {
    const std::optional<LevelSource>& source = m_row.levels;
    MapDataPaths& loaded = globalData().m_mapDataPath;
    if (source && loaded[source->table] != source->file) runRefreshGameLevl(loaded, source->table, source->file);
    RuntimeParam::getInstance()->setIfEnterExpandModel(source && source->extension);
}

void PuzzleHost::addGamePlayPlist() const {
    engine::SpriteFrameCache& frames = engine::spriteFrames();
    frames.addSheet(kPuzzleSheet);
    for (const std::string& sheet : m_row.sheets) frames.addSheet(sheet);
    for (const std::string& sheet : m_row.keptSheets) frames.addSheet(sheet);
}

void PuzzleHost::savePlayLevel(Opening opening) {
    UserFileData& store = core::store();
    // A lesson starts again at its first step whenever it is opened, one level may never be resumed, and a puzzle
    // may keep no position at all: none of them offers to be continued.
    const bool resumable =
        m_gameLayer->resumes() && !m_gameLayer->isInTutorial() && traits().neverResumedLevel != m_level.index;
    const std::string place = resumable ? fmt::format("{}#{}#{}", m_level.mode, m_level.package, m_level.index)
                                        : std::string(key::kNoLastLevel);
    // The file names only a level id, which other games and packages use as well.
    const bool leftUnfinished =
        resumable && store.get(key::kLastGame) == m_row.game && store.get(key::kLastLevel) == place;
    if (!leftUnfinished) clearResumeFile();
    store.transaction([&] {
        store.set(key::kLastGame, m_row.game);
        store.set(key::kLastLevel, place);
    });

    // The one exempt level leaves the wish to continue to the next level built.
    if (traits().neverResumedLevel == m_level.index) return;
    globalData().setGameContinue(false);
    if (!resumable) return;
    // By then the puzzle has entered the scene and built its board. Opened again, whether from the continue offer or
    // from the level grid, the level goes on where it was left; started again, it saves its fresh board, so that
    // what the player threw away does not come back later.
    IGameBase* puzzle = m_gameLayer.get();
    if (opening == Opening::Replayed) {
        puzzle->after(engine::kTickSeconds, [puzzle] { puzzle->saveLastStr(); });
    } else if (leftUnfinished) {
        puzzle->after(engine::kTickSeconds, [puzzle] { puzzle->initLastByStr(); });
    }
}

}  // namespace frame
