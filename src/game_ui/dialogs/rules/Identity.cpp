/*
 * Holds the rules of the identity check that need no screen: how a reply is judged, what is kept
 * of a number, and which URL is called.
 */
#include "game_ui/dialogs/rules/Identity.h"

#include <algorithm>

#include "game_ui/net/json/Json.h"

namespace game_ui::identity {
namespace {

constexpr std::size_t kBirthDateBegin = 6;
constexpr std::size_t kBirthDateEnd = 14;
constexpr int kServed = 200;

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

bool isNumber(const rapidjson::Value* value, int number) {
    return value && value->IsNumber() && value->GetDouble() == number;
}

}  // namespace

Outcome judgeReply(const rapidjson::Value* reply) {
    // The code may be absent, and then `data` alone decides. A pass needs an `errcode` of numeric
    // 0 and a `pi` that is not null.
    const rapidjson::Value* code = json::member(reply, "RepCode");
    if (!reply || (code && !isNumber(code, kServed))) return Outcome::ServiceFailed;

    const rapidjson::Value* data = json::member(reply, "data");
    const rapidjson::Value* person = json::member(json::member(data, "result"), "pi");
    const bool confirmed = isNumber(json::member(data, "errcode"), 0) && person && !person->IsNull();
    return confirmed ? Outcome::Passed : Outcome::Refused;
}

// For example, "123456199001020000" becomes "******19900102****". The result has the full length
// for shorter input too, and a character that is no digit stays an asterisk.
std::string masked(std::string_view number) {
    std::string kept(kNumberLength, '*');
    for (std::size_t i = kBirthDateBegin; i < std::min(kBirthDateEnd, number.size()); ++i) {
        if (isDigit(number[i])) kept[i] = number[i];
    }
    return kept;
}

std::string serviceUrl(std::string_view host) {
    constexpr std::string_view kLoopback = "http://127.0.0.1:";
    if (host.empty()) return {};
    const bool local = host.starts_with(kLoopback) && std::ranges::all_of(host.substr(kLoopback.size()), isDigit);
    return (local ? "" : "https://") + std::string(host) + "/verifyrealname/check";
}

}  // namespace game_ui::identity
