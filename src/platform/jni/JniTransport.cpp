/*
 * Turns a method description and its C++ arguments into a static Java call, and the result back
 * into a C++ value. The constructor looks up each owner class once; `call` then gets the thread's
 * environment, opens a local frame and lets `invoke` convert and call. Failures travel as pending
 * Java exceptions until `call` clears and logs them.
 */
#include "platform/jni/JniTransport.h"

#include "base/Log.h"
#include "platform/jni/JavaText.h"

namespace platform::jni {
namespace {

constexpr jint kLocalReferences = 16;

/// Detaches a thread that we attached when that thread ends.
struct Attachment {
    // Stays null on threads that were attached elsewhere, so their end detaches nothing.
    JavaVM* machine = nullptr;

    ~Attachment() {
        if (machine) machine->DetachCurrentThread();
    }
};

// Picks the jvalue member by the C++ type of the argument, so that type must agree with the
// method's signature. An empty value passes as a null object.
struct ToJava {
    JNIEnv& env;

    jvalue operator()(std::monostate) const { return {.l = nullptr}; }
    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(int value) const { return {.i = value}; }
    jvalue operator()(sdk::Long value) const { return {.j = value}; }
    jvalue operator()(float value) const { return {.f = value}; }
    jvalue operator()(double value) const { return {.d = value}; }
    jvalue operator()(const sdk::Text& value) const { return {.l = toJava(env, value)}; }

    jvalue operator()(const sdk::Texts& values) const {
        const auto count = static_cast<jsize>(values.size());
        jobjectArray array = env.NewObjectArray(count, env.FindClass("java/lang/String"), nullptr);
        for (jsize i = 0; array && i < count; ++i) {
            jstring element = toJava(env, values[static_cast<std::size_t>(i)]);
            if (!element) break;
            env.SetObjectArrayElement(array, i, element);
            // Freed in each round, so a long list does not pile up references: 100 texts would
            // otherwise hold 100 in a frame made for 16.
            env.DeleteLocalRef(element);
        }
        return {.l = array};
    }
};

sdk::Value invoke(JNIEnv& env, jclass owner, const sdk::JavaMethod& method, const sdk::Arguments& arguments) {
    jmethodID id = env.GetStaticMethodID(owner, method.code, method.signature.c_str());
    std::vector<jvalue> values;
    for (const sdk::Value& value : arguments.values) {
        // A missing method or a failed conversion leaves an exception pending, and JNI forbids
        // most calls in that state. The remaining arguments are skipped, and the check below
        // returns before the call.
        if (!env.ExceptionCheck()) values.push_back(std::visit(ToJava{env}, value));
    }
    if (env.ExceptionCheck()) return {};

    // The last character of a signature tells the return type: "(I)Z" ends in Z and gives a bool.
    // Anything not listed is read as a Java string.
    switch (method.signature.back()) {
        case 'V': env.CallStaticVoidMethodA(owner, id, values.data()); return {};
        case 'Z': return env.CallStaticBooleanMethodA(owner, id, values.data()) != JNI_FALSE;
        case 'I': return int{env.CallStaticIntMethodA(owner, id, values.data())};
        case 'J': return sdk::Long{env.CallStaticLongMethodA(owner, id, values.data())};
        default: return fromJava(env, static_cast<jstring>(env.CallStaticObjectMethodA(owner, id, values.data())));
    }
}

void logFailure(const sdk::JavaMethod& method) {
    Log::warning("Java method {}.{}{} is missing or threw", sdk::classPath(method.owner), method.code,
                 method.signature);
}

}  // namespace

JniTransport::JniTransport(JavaVM& machine, JNIEnv& env) : m_machine(machine) {
    for (const sdk::JavaMethod& method : sdk::javaMethods()) {
        if (m_classes.contains(method.owner)) continue;
        jclass found = env.FindClass(sdk::classPath(method.owner));
        // A class that is not found leaves an exception that would disturb the next lookup. Its
        // entry becomes null, and `call` logs each use of it.
        env.ExceptionClear();
        m_classes[method.owner] = static_cast<jclass>(env.NewGlobalRef(found));
        env.DeleteLocalRef(found);
    }
}

sdk::Value JniTransport::call(const sdk::JavaMethod& method, const sdk::Arguments& arguments) {
    JNIEnv* env = environment();
    // `at` relies on the constructor having entered the owner of every method in `javaMethods()`;
    // an owner outside that list would throw.
    jclass owner = m_classes.at(method.owner);
    if (!env || !owner) {
        logFailure(method);
        return {};
    }

    sdk::Value answer;
    // The frame frees what the call created, which matters on an attached thread that does not
    // return to Java. The answer is a C++ value and outlives it.
    if (env->PushLocalFrame(kLocalReferences) == JNI_OK) {
        answer = invoke(*env, owner, method, arguments);
        env->PopLocalFrame(nullptr);
    }
    if (!env->ExceptionCheck()) return answer;
    env->ExceptionClear();
    logFailure(method);
    return {};
}

// Attaches the current thread on its first call if Java does not know it yet, and leaves it
// attached until it ends. Null means that this failed.
JNIEnv* JniTransport::environment() const {
    void* env = nullptr;
    if (m_machine.GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED &&
        m_machine.AttachCurrentThread(&env, nullptr) == JNI_OK) {
        thread_local Attachment attachment;
        attachment.machine = &m_machine;
    }
    return static_cast<JNIEnv*>(env);
}

}  // namespace platform::jni
