#pragma once

#include <string>

#include "platform/SpareOperations.h"

namespace engine {
class Node;
}

/// Shares, their pictures, and mails. A picture that cannot be made is logged, and the text is shared all the same.
namespace platform::sharing {

/// Shares the text with the store link. The first share of a screen saves `picture`, or the game's own if null.
void myShareApp(const std::string& text, engine::Node* picture);

/// Shares the game's own picture on one network.
void myShareLocal(Network network);

/// Saves the play area between the bars, and asks a friend for help.
void myTakeScreenshot_Ingame(int bannerHeight);

/// Removes the pictures that earlier shares have saved.
void deletePictures();

/// Opens a mail whose subject names the version and the topic.
void sendMail(const std::string& address, const std::string& topic);

}  // namespace platform::sharing
