#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <sys/inotify.h>
#include <unistd.h>

// Tells when something befalls a file of a folder: an event of `kinds` (inotify's) on a file whose name passes `named`.
class FolderWatch {
 public:
  FolderWatch(const std::filesystem::path& folder, std::uint32_t kinds, std::function<bool(std::string_view)> named)
      : events(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), named(std::move(named)) {
    inotify_add_watch(events, folder.c_str(), kinds);
  }
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;
  ~FolderWatch() { close(events); }

  // Whether it happened since the last call.
  bool Happened() {
    bool happened = false;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t length; (length = read(events, buffer, sizeof buffer)) > 0;) {
      for (const char* at = buffer; at < buffer + length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        happened |= event->len > 0 && named(event->name);
        at += sizeof(inotify_event) + event->len;
      }
    }
    return happened;
  }

 private:
  int events;
  std::function<bool(std::string_view)> named;
};

// A file replaced by a rename, as a save replaces each record once its draft is written.
class ReplacementWatch : public FolderWatch {
 public:
  ReplacementWatch(const std::filesystem::path& folder, std::string name)
      : FolderWatch(folder, IN_MOVED_TO, [name = std::move(name)](std::string_view file) { return file == name; }) {}
};

// The game beginning to write: every save puts a draft of each file beside it first.
class DraftWatch : public FolderWatch {
 public:
  explicit DraftWatch(const std::filesystem::path& folder)
      : FolderWatch(folder, IN_CREATE, [](std::string_view file) { return file.ends_with(".draft"); }) {}

  // Whether a draft was begun since the last call.
  bool Begun() { return Happened(); }
};
