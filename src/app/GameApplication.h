#pragma once

#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "engine/window/Application.h"

namespace game_ui {
class Cashier;
}

namespace app {

class Wiring;

/// The whole game, for a window or for a headless host. There is one at a time, and it must outlive its host.
class GameApplication : public engine::Application {
public:
    /// `dataFolder` takes the player's progress and settings. It is made if it is not there.
    explicit GameApplication(std::string dataFolder);
    /// Ends the save thread and releases the shared state, so that another application starts from what was saved.
    ~GameApplication() override;

    /// Builds the shared state and shows the logo. Fails when the data folder cannot be written or is in use.
    Status start() override;
    /// Saves, since a game in the background may be ended without notice.
    void enterBackground() override;
    /// Credits the time away to the count-downs.
    void enterForeground() override;
    /// Saves.
    void close() override;

private:
    void reFreshVideoTime();

    std::string m_dataFolder;
    std::unique_ptr<Wiring> m_wiring;
    std::unique_ptr<game_ui::Cashier> m_cashier;
    std::optional<std::time_t> m_backgroundTime;
};

}  // namespace app
