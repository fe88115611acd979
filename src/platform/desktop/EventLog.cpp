/*
 * Turns each call it is given into one line of JSON and appends it to a log that rolls over by
 * size. The file is opened by the first add() and stays open until the limit is reached, a write
 * fails or clear() runs. The next add() then opens it again and takes the size anew, so m_size
 * matters only while the file is open.
 */
#include "platform/desktop/EventLog.h"

#include <cmath>
#include <utility>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "base/Clock.h"
#include "base/FileIO.h"
#include "base/Log.h"

namespace platform::desktop {
namespace {

constexpr char kOldSuffix[] = ".old";

struct WriteJson {
    rapidjson::Writer<rapidjson::StringBuffer>& writer;

    void operator()(std::monostate) const { writer.Null(); }
    void operator()(bool value) const { writer.Bool(value); }
    void operator()(int value) const { writer.Int(value); }
    void operator()(sdk::Long value) const { writer.Int64(value); }
    // The writer puts down no value for NaN or infinity, which would break the array, so null
    // takes the place of such a number.
    void operator()(double value) const { std::isfinite(value) ? writer.Double(value) : writer.Null(); }

    /// A text that is a JSON object, as properties are, is written as that object.
    void operator()(const sdk::Text& text) const {
        rapidjson::Document object;
        // A text such as "{oops" starts like an object but does not parse, so it falls through to
        // a quoted string and the line stays valid JSON.
        if (text.starts_with('{') && !object.Parse(text.c_str()).HasParseError()) {
            object.Accept(writer);
        } else {
            writer.String(text.c_str());
        }
    }

    void operator()(const sdk::Texts& texts) const {
        writer.StartArray();
        for (const sdk::Text& text : texts) writer.String(text.c_str());
        writer.EndArray();
    }
};

std::string jsonLine(const char* call, const sdk::Arguments& arguments) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    writer.StartArray();
    for (const sdk::Value& value : arguments.values) std::visit(WriteJson{writer}, value);
    writer.EndArray();
    return fmt::format("{{\"time\":{},\"call\":\"{}\",\"arguments\":{}}}\n", Clock::now(), call, buffer.GetString());
}

}  // namespace

void EventLog::add(const char* call, const sdk::Arguments& arguments) {
    if (m_path.empty()) return;
    if (!m_file.isOpen()) {
        const Result<std::size_t> size = m_file.open(m_path);
        // What an earlier run left in the log counts toward the limit too.
        m_size = size ? *size : 0;
    }
    const std::string line = jsonLine(call, arguments);
    const bool written = m_file.isOpen() && static_cast<bool>(m_file.append(line));
    m_size += line.size();
    if (written && m_size < kLimit) return;

    // Both a full log and a failed write end here. The file is closed before it is renamed, and
    // the next add() starts with a fresh open, which is also the retry after a failure.
    m_file.close();
    if (written && file::rename(m_path, m_path + kOldSuffix)) return;
    if (!std::exchange(m_failureReported, true)) Log::warning("{} cannot be written", m_path);
}

void EventLog::clear() {
    // Without this, a later add() would find the file still open and go on appending to the one
    // removed here.
    m_file.close();
    if (m_path.empty()) return;
    for (const std::string& path : {m_path, m_path + kOldSuffix}) {
        if (const Status removed = file::remove(path); !removed) Log::warning("{}", removed.error());
    }
}

}  // namespace platform::desktop
