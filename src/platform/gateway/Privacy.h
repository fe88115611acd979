#pragma once

namespace platform {

class Banner;
class GatewayState;
class ResultInbox;

/// Consent, the page of privacy choices and the deletion of the player's data.
class Privacy {
public:
    Privacy(GatewayState& state, Banner& banner) : m_state(state), m_banner(banner) {}

    /// Registers the handlers.
    void start(ResultInbox& inbox);
    /// Opens the page of privacy choices.
    static void openChoiceWeb();
    /// Erases the data here and in the cloud, then ends the application.
    void deleteData();

private:
    void showGDPRDialogCallBack(int result);

    GatewayState& m_state;
    Banner& m_banner;
};

}  // namespace platform
