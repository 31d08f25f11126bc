#include "core/DeveloperLog.h"

namespace {
// Set once at start, before any fallback can happen; read on the window
// thread (and by the sound layer, on the same thread).
LogSink sink;
}  // namespace

void SetLogSink(LogSink s) { sink = s; }

bool LogWanted(LogTopic topic) { return sink.wanted != nullptr && sink.write != nullptr && sink.wanted(topic); }

void Log(LogTopic topic, std::string_view line) {
  if (LogWanted(topic)) sink.write(topic, line);
}
