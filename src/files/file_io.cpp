#include "files/file_io.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace mirta {
namespace {

constexpr long long kMaxFileBytes = 512LL * 1024 * 1024;

std::string systemError(int err) { return err != 0 ? std::strerror(err) : "unknown error"; }

}  // namespace

bool readWholeFile(const std::string& path, std::string& bytes, std::string& description) {
  bytes.clear();
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    description = std::strerror(EISDIR);
    return false;
  }
  errno = 0;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    description = systemError(errno);
    return false;
  }
  char buf[1 << 16];
  bool ok = true;
  for (;;) {
    size_t n = std::fread(buf, 1, sizeof buf, f);
    bytes.append(buf, n);
    if (static_cast<long long>(bytes.size()) > kMaxFileBytes) {
      description = "the file is too large";
      ok = false;
      break;
    }
    if (n < sizeof buf) {
      if (std::ferror(f)) {
        description = systemError(errno);
        ok = false;
      }
      break;
    }
  }
  std::fclose(f);
  if (!ok) bytes.clear();
  return ok;
}

bool writeFileReplacing(const std::string& path, std::string_view bytes, std::string& description) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path target(path);
  // Replace the file a symbolic link points to, not the link.
  if (fs::is_symlink(target, ec)) {
    fs::path resolved = fs::weakly_canonical(target, ec);
    if (!ec) target = resolved;
  }
  static std::atomic<unsigned> counter{0};
  auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  fs::path temp = target;
  temp += ".tmp~" + std::to_string(stamp % 1000000007) + "-" + std::to_string(counter++);

  errno = 0;
  std::FILE* f = std::fopen(temp.string().c_str(), "wb");
  if (!f) {
    description = systemError(errno);
    return false;
  }
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  int err = ok ? 0 : errno;
  if (std::fflush(f) != 0 && ok) ok = false, err = errno;
  if (std::fclose(f) != 0 && ok) ok = false, err = errno;
  if (ok) {
    // Keep the permissions of the file being replaced.
    fs::file_status old = fs::status(target, ec);
    if (!ec && fs::exists(old)) fs::permissions(temp, old.permissions(), ec);
    fs::rename(temp, target, ec);
    if (ec) {
      ok = false;
      description = ec.message();
    }
  } else {
    description = systemError(err);
  }
  if (!ok) fs::remove(temp, ec);
  return ok;
}

std::string joinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  char last = folder.back();
  if (last == '/' || last == '\\') return folder + name;
  return folder + static_cast<char>(std::filesystem::path::preferred_separator) + name;
}

}  // namespace mirta
