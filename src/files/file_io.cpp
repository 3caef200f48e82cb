/*
 * Reads whole files into memory and replaces files through a temporary file and a rename,
 * reporting failures as German or French text chosen by sprak. The FileBytes reader sizes its
 * buffer from fstat and grows it by doubling for sources of unknown size; the string reader copies
 * that buffer into a std::string. systemErrorText turns errno or error_code values into the
 * descriptions that both paths return.
 */
#include "files/file_io.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/large_block.h"

namespace mirta {
namespace {

constexpr long long kMaxFileBytes = 512LL * 1024 * 1024;

const std::string& say(int sprak, const std::string& german, const std::string& french) {
  return sprak == 1 ? french : german;
}

std::string tooLarge(int sprak) {
  return say(sprak, "die Datei ist zu gross (mehr als 512 MB)", "le fichier est trop grand (plus de 512 Mo)");
}

}  // namespace

std::string systemErrorText(int err, int sprak) {
  switch (err) {
    case ENOENT:
      return say(sprak, "Datei oder Ordner nicht gefunden", "fichier ou dossier introuvable");
    case EACCES:
    case EPERM:
      return say(sprak, "Zugriff verweigert", "acc\xC3\xA8s refus\xC3\xA9");
    case EISDIR:
      return say(sprak, "das ist ein Ordner, keine Datei", "c'est un dossier, pas un fichier");
    case ENOTDIR:
      return say(sprak, "ein Teil des Pfads ist kein Ordner", "une partie du chemin n'est pas un dossier");
    case ENOSPC:
      return say(sprak, "kein Platz mehr auf dem Datentr\xC3\xA4ger", "plus de place sur le disque");
    case EROFS:
      return say(sprak, "der Datentr\xC3\xA4ger ist schreibgesch\xC3\xBCtzt",
                 "le disque est prot\xC3\xA9g\xC3\xA9 en \xC3\xA9"
                 "criture");
    case ENAMETOOLONG:
      return say(sprak, "der Dateiname ist zu lang", "le nom de fichier est trop long");
    case 0:
      return say(sprak, "unbekannter Fehler", "erreur inconnue");
    default:
      return std::strerror(err);
  }
}

bool readWholeFile(const std::string& path, FileBytes& bytes, std::string& description, int sprak) {
  // The previous contents are released first, so bytes is empty on every failure.
  bytes = FileBytes{};
  errno = 0;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    description = systemErrorText(errno, sprak);
    return false;
  }
  struct stat st {};
  int err = 0;
  // Opening with O_RDONLY can succeed on a directory, so fstat is what detects one and reports
  // EISDIR.
  if (::fstat(fd, &st) != 0) {
    err = errno;
  } else if (S_ISDIR(st.st_mode)) {
    err = EISDIR;
  } else if (st.st_size > kMaxFileBytes) {
    ::close(fd);
    // A regular file larger than the limit is refused before any buffer is allocated.
    description = tooLarge(sprak);
    return false;
  }
  if (err != 0) {
    ::close(fd);
    description = systemErrorText(err, sprak);
    return false;
  }
  // A regular file is read in one read into a buffer of its size (one byte
  // more shows the end); a file of unknown size (a pipe, a file that grows
  // while it is read) in further steps.
  FileBytes data;
  // Example: a 100-byte file gets 101 bytes; the first read returns 100, the second returns 0 and
  // ends the loop without regrowing. Other sources start at 64 KiB.
  data.capacity_ = S_ISREG(st.st_mode) ? static_cast<size_t>(st.st_size) + 1 : size_t{1} << 16;
  data.data_ = static_cast<char*>(allocateLargeBlock(data.capacity_));
  for (;;) {
    // A full buffer means more data may follow, so it is doubled and copied unless it already
    // exceeds the limit. On every early return the FileBytes destructors free the blocks.
    if (data.size_ == data.capacity_) {
      if (static_cast<long long>(data.capacity_) > kMaxFileBytes) {
        ::close(fd);
        description = tooLarge(sprak);
        return false;
      }
      FileBytes larger;
      larger.capacity_ = data.capacity_ * 2;
      larger.data_ = static_cast<char*>(allocateLargeBlock(larger.capacity_));
      std::memcpy(larger.data_, data.data_, data.size_);
      larger.size_ = data.size_;
      // The move assignment frees the smaller block before taking the larger one.
      data = std::move(larger);
    }
    const ssize_t n = ::read(fd, data.data_ + data.size_, data.capacity_ - data.size_);
    if (n < 0) {
      // A read interrupted by a signal is retried.
      if (errno == EINTR) continue;
      err = errno;
      ::close(fd);
      description = systemErrorText(err, sprak);
      return false;
    }
    if (n == 0) break;
    data.size_ += static_cast<size_t>(n);
  }
  ::close(fd);
  bytes = std::move(data);
  return true;
}

FileBytes& FileBytes::operator=(FileBytes&& other) noexcept {
  // Frees this object's block, then takes the other's and leaves the other empty, so only one
  // object holds each block.
  if (this != &other) {
    release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
  }
  return *this;
}

void FileBytes::release() noexcept {
  freeLargeBlock(data_, capacity_);
  data_ = nullptr;
  size_ = capacity_ = 0;
}

bool readWholeFile(const std::string& path, std::string& bytes, std::string& description, int sprak) {
  FileBytes read;
  if (!readWholeFile(path, read, description, sprak)) {
    bytes.clear();
    return false;
  }
  // Copies the bytes out; the FileBytes buffer is freed when read goes out of scope.
  bytes.assign(read.view());
  return true;
}

bool writeFileReplacing(const std::string& path, std::string_view bytes, std::string& description,
                        int sprak) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path target(path);
  // Replace the file a symbolic link points to, not the link.
  if (fs::is_symlink(target, ec)) {
    // If resolving fails, target stays the link's own path, and the rename below replaces the link
    // itself.
    fs::path resolved = fs::weakly_canonical(target, ec);
    if (!ec) target = resolved;
  }
  static std::atomic<unsigned> counter{0};
  auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  fs::path temp = target;
  // The temporary file sits beside the target so that the rename stays inside one folder; the
  // clock stamp plus a process-wide atomic counter make the names from concurrent saves differ.
  temp += ".tmp~" + std::to_string(stamp % 1000000007) + "-" + std::to_string(counter++);

  errno = 0;
  std::FILE* f = std::fopen(temp.string().c_str(), "wb");
  if (!f) {
    description = systemErrorText(errno, sprak);
    return false;
  }
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  int err = ok ? 0 : errno;
  // err keeps the first failure, because flush and close errors are recorded only while ok is
  // still true; the file is closed even after a failed write.
  if (std::fflush(f) != 0 && ok) ok = false, err = errno;
  if (std::fclose(f) != 0 && ok) ok = false, err = errno;
  if (ok) {
    // Keep the permissions of the file being replaced.
    fs::file_status old = fs::status(target, ec);
    // Errors from reading or applying the old permissions are ignored; a new target keeps the
    // permissions fopen gave the temporary file.
    if (!ec && fs::exists(old)) fs::permissions(temp, old.permissions(), ec);
    fs::rename(temp, target, ec);
    if (ec) {
      ok = false;
      description = systemErrorText(ec.value(), sprak);
    }
  } else {
    description = systemErrorText(err, sprak);
  }
  // ec is reused here, so a failed removal does not overwrite the description of the original
  // cause.
  if (!ok) fs::remove(temp, ec);
  return ok;
}

std::string joinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  char last = folder.back();
  // A folder already ending in a slash or backslash gets no second separator; for example ("/a",
  // "x") gives "/a/x".
  if (last == '/' || last == '\\') return folder + name;
  return folder + static_cast<char>(std::filesystem::path::preferred_separator) + name;
}

}  // namespace mirta
