/*
 * Runs the bridge against a real Java machine in both directions. Going out, a wrapper is called
 * with sample values and `probe("last")` tells which method Java saw and with what. Coming in,
 * Java calls a native method and the report sink collects what arrives. The methods come from two
 * lists pulled in through macros, so a new entry is tested without new code as long as its types,
 * owner and shape are known here. One machine serves all tests, since a process cannot hold a
 * second.
 */
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <jni.h>

#include "platform/jni/JniTransport.h"
#include "platform/wire/Natives.h"
#include "platform/wire/Sdk.h"
#include "support/LogCapture.h"

using namespace platform;
using sdk::JavaClass;

namespace {

// Mixes characters of two, three and four bytes. JNI's own UTF-8 writes the last kind as a
// surrogate pair, so plain UTF-8 handed to it would not arrive intact.
const sdk::Text kText = "Grüß 日本 🧩";
// Java shows what is not ASCII as code points in hex: ü is <fc>, and the puzzle piece is a single
// <1f9e9>, not two halves.
constexpr const char* kTextAsSeen = "Gr<fc><df> <65e5><672c> <1f9e9>";
constexpr int kInt = -7;
// Too large for 32 bits: cut to an int it would be 0.
constexpr sdk::Long kLong = 1LL << 40;

/// A real Java machine that has loaded the library.
class Jni : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The options take pointers to writable characters, so these strings are variables and
        // must live until the machine has been created.
        std::string classPath = "-Djava.class.path=" ZN_CLASSES;
        // Lets the machine itself check the JNI calls and complain about wrong ones.
        std::string checked = "-Xcheck:jni";
        JavaVMOption options[] = {{classPath.data()}, {checked.data()}};
        JavaVMInitArgs arguments{JNI_VERSION_1_6, 2, options, JNI_FALSE};
        ASSERT_EQ(JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env), &arguments), JNI_OK);
        // Needs the machine and `env` from the line before, and must precede the tests, as native
        // methods link only once the library is loaded.
        probe("load", ZN_LIBRARY);
    }

    // Calls a static method of the Java helper that takes and returns one text. It uses `env`,
    // which belongs to the thread that created the machine, so other threads must not call it.
    static std::string probe(const char* name, const std::string& argument = "") {
        jclass owner = env->FindClass("probe/Probe");
        jmethodID method = env->GetStaticMethodID(owner, name, "(Ljava/lang/String;)Ljava/lang/String;");
        jstring given = env->NewStringUTF(argument.c_str());
        const auto answer = static_cast<jstring>(env->CallStaticObjectMethod(owner, method, given));
        if (env->ExceptionCheck()) {
            // Prints the exception and also clears it; with one pending, hardly any further JNI
            // call is allowed.
            env->ExceptionDescribe();
            ADD_FAILURE() << name << " threw for " << argument;
            return {};
        }
        const char* characters = env->GetStringUTFChars(answer, nullptr);
        std::string text = characters;
        env->ReleaseStringUTFChars(answer, characters);
        // This thread never returns to Java, which would free local references by itself, so they
        // would pile up over the many probes.
        for (jobject local : {jobject(owner), jobject(given), jobject(answer)}) env->DeleteLocalRef(local);
        return text;
    }

    static inline JavaVM* machine = nullptr;
    static inline JNIEnv* env = nullptr;
};

/// A value of each type, and how Java prints it.
template <class Type>
std::pair<Type, std::string> sample();
// The general template has no body, so a wrapper that uses a type without a sample here does not
// build.
template <>
std::pair<bool, std::string> sample() {
    return {true, "true"};
}
template <>
std::pair<int, std::string> sample() {
    return {kInt, "-7"};
}
template <>
std::pair<sdk::Long, std::string> sample() {
    return {kLong, "1099511627776"};
}
template <>
std::pair<float, std::string> sample() {
    return {1.5f, "1.5"};
}
template <>
std::pair<double, std::string> sample() {
    // Shows a detour through float, which Java would print as 0.10000000149011612.
    return {0.1, "0.1"};
}
template <>
std::pair<sdk::Text, std::string> sample() {
    return {kText, kTextAsSeen};
}
template <>
std::pair<sdk::Texts, std::string> sample() {
    return {{"a", kText}, fmt::format("[a, {}]", kTextAsSeen)};
}

/// Calls a wrapper with samples, checks its answer, and returns the arguments as Java should have seen them.
template <class Answer, class... Parameters>
std::string exercise(sdk::Wrapper<Answer(Parameters...)> wrapper) {
    // A void wrapper has no answer to compare. For the others Java answers with the sample of the
    // return type, so -7 is expected from each int method.
    if constexpr (std::is_void_v<Answer>) {
        wrapper(sample<Parameters>().first...);
    } else {
        EXPECT_EQ(wrapper(sample<Parameters>().first...), sample<Answer>().first);
    }
    // Gives the form of a printed Java list: an int and a bool become "[-7, true]", no parameters
    // "[]".
    return fmt::format("[{}]", fmt::join(sdk::Texts{sample<Parameters>().second...}, ", "));
}

// Three wrappers share the Java method of another one, and Java reports it under that name.
std::string javaName(const std::string& wrapper) {
    const std::map<std::string, std::string> aliases = {{"isGoogleAlreadyLogin", "isFacebookAlreadyLogin"},
                                                        {"loginGoogle", "loginFacebook"},
                                                        {"logoutGoogle", "logoutFacebook"}};
    return aliases.contains(wrapper) ? aliases.at(wrapper) : wrapper;
}

TEST_F(Jni, EveryWrapperReachesItsJavaMethodWithItsArguments) {
    // The wrapper has already run when this is entered, because its printed arguments are passed
    // in; "last" therefore means that call.
    const auto expectSeen = [](const char* wrapper, const std::string& arguments) {
        EXPECT_EQ(probe("last"), javaName(wrapper) + arguments);
    };
#define ZN_JAVA_METHOD(name, owner, code, type) expectSeen(#name, exercise(sdk::name));
#include "platform/wire/JavaMethods.inc"

    // These two take chosen values instead of samples. The short form leaves the second and fourth
    // text empty, and an empty list must arrive as [] and not as null.
    sdk::emailTo("to", "body");
    expectSeen("sendMailUrl", "[to, , body, ]");
    sdk::getAllProductsInfo({"a"}, 1, {}, 0);
    expectSeen("getAllProductsInfo", "[[a], 1, [], 0]");
}

TEST_F(Jni, EveryNativeMethodLinksAndCarriesItsArguments) {
    const std::map<std::string, std::string> classes = {
        {"Callbacks", "com/dvxr/sdk/base/CallBackInterfaceForVelmarch"},
        {"AmazonCallbacks", "com/dvxraws/sdk/base/CallBackInterfaceForVelmarch"},
        {"Activity", sdk::classPath(JavaClass::Activity)},
        {"PrivacyWeb", sdk::classPath(JavaClass::PrivacyWeb)},
        {"RegionalStore", sdk::classPath(JavaClass::RegionalStore)}};
    // What Java passes for each shape, in order; the samples must match those the Java helper
    // uses.
    const std::map<std::string, std::vector<sdk::Value>> shapes = {{"Event", {}},
                                                                   {"Number", {kInt}},
                                                                   {"Text", {kText}},
                                                                   {"Scores", {kInt, kText}},
                                                                   {"Consent", {kInt, kText, kText}},
                                                                   {"Purchase", {kText, true, false}},
                                                                   {"Receipt", {kText, kText}},
                                                                   {"Price", {kText, kText, kText, true}}};
    std::vector<sdk::Report> reports;
    sdk::setReportSink([&](sdk::Report report) { reports.push_back(std::move(report)); });
    const auto expectReported = [&](sdk::Native id, const char* owner, const char* name, const char* shape) {
        reports.clear();
        // Java finds the method by "class#name" and answers how many arguments it passed. The next
        // check wants exactly one report, with the right id and values.
        EXPECT_EQ(probe("callNative", classes.at(owner) + "#" + name), std::to_string(shapes.at(shape).size()));
        EXPECT_TRUE((reports == std::vector<sdk::Report>{{id, {shapes.at(shape)}}})) << name;
    };
#define ZN_NATIVE_METHOD(id, owner, name, shape) expectReported(sdk::Native::id, #owner, #name, #shape);
#include "platform/wire/NativeMethods.inc"
    // The sink refers to the local `reports`, so it must be gone before this test returns.
    sdk::setReportSink({});
}

TEST_F(Jni, AThreadThatJavaDoesNotKnowCanCall) {
    // The call has to attach the new thread to the machine first. The probe waits until after the
    // join and runs on the thread that owns `env`.
    std::thread([] { EXPECT_EQ(sdk::ifInstallSoftware("other.app"), kInt); }).join();
    EXPECT_EQ(probe("last"), "ifInstallSoftware[other.app]");
}

TEST_F(Jni, AMissingMethodAnExceptionAndNullAllAnswerNothing) {
    const LogCapture log;
    const sdk::JavaMethod missing{sdk::Method::isPad, "isPad", JavaClass::Sdk, "noSuchCode", "()I"};
    // A transport of its own on the same machine, so the one behind the wrappers is left alone.
    EXPECT_TRUE(jni::JniTransport(*machine, *env).call(missing, {}) == sdk::Value());
    EXPECT_TRUE(log.contains("noSuchCode"));

    probe("misbehave", "throw");
    EXPECT_EQ(sdk::getVersion(), 0);
    EXPECT_EQ(sdk::getVersionName(), "");

    // Null can only stand in for an object, so the int method still gives its sample while the
    // text becomes empty.
    probe("misbehave", "null");
    EXPECT_EQ(sdk::getVersion(), kInt);
    EXPECT_EQ(sdk::getVersionName(), "");
}

}  // namespace
