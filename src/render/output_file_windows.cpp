// Delivering the result on Windows: the same promises as on other systems
// (output_file.h), kept with Windows' own calls on UTF-16 names.
#include <windows.h>

#include <limits>

#include "form/quoted.h"
#include "picture/gdi/wide_text.h"
#include "render/cannot_write.h"
#include "render/output_file.h"
#include "render/windows_error_text.h"

namespace quivendel {
namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// The attributes a replaced file keeps; read-only ones are refused before.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                  FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
// Names tried for the temporary file before giving up.
constexpr int kTemporaryAttempts = 100;
// WriteFile and WriteConsoleW take at most this many at once.
constexpr std::size_t kLargestWrite = std::size_t{1} << 30;

// A handle closed at the end of its scope.
class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() { Close(); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  bool Valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
  HANDLE Get() const { return handle_; }
  // 0, or the error of the close.
  DWORD Close() {
    if (!Valid()) return 0;
    const BOOL closed = CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
    return closed ? 0 : GetLastError();
  }

 private:
  HANDLE handle_;
};

// Writes every byte, resuming after partial writes. 0 or the error.
DWORD WriteAll(HANDLE handle, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    const auto chunk = static_cast<DWORD>(std::min(bytes.size(), kLargestWrite));
    if (!WriteFile(handle, bytes.data(), chunk, &written, nullptr)) return GetLastError();
    bytes.remove_prefix(written);
  }
  return 0;
}

// A console shows UTF-8 only under its UTF-8 code page: it is given
// characters instead.
DWORD WriteCharacters(HANDLE console, std::string_view utf8) {
  const std::wstring wide = ShownWideOf(utf8);
  std::wstring_view text = wide;
  while (!text.empty()) {
    DWORD written = 0;
    const auto chunk = static_cast<DWORD>(std::min(text.size(), kLargestWrite));
    if (!WriteConsoleW(console, text.data(), chunk, &written, nullptr)) return GetLastError();
    text.remove_prefix(written);
  }
  return 0;
}

bool IsConsole(HANDLE stream) {
  DWORD mode = 0;
  return GetConsoleMode(stream, &mode) != 0;
}

DWORD WriteStream(DWORD which, std::string_view bytes) {
  const HANDLE stream = GetStdHandle(which);
  if (stream == INVALID_HANDLE_VALUE || stream == nullptr) return ERROR_INVALID_HANDLE;
  if (IsConsole(stream)) return WriteCharacters(stream, bytes);
  return WriteAll(stream, bytes);
}

bool IsSeparator(char c) {
  return c == '\\' || c == '/';
}

// The folder a name lies in, as the user wrote it: the part before its
// last separator ("C:\" for a name in a drive's root, "\" for one in the
// current drive's), "." for a name without one.
std::string FolderOf(const std::string& path) {
  std::size_t separator = path.size();
  while (separator > 0 && !IsSeparator(path[separator - 1])) --separator;
  if (separator == 0) return ".";
  std::string folder = path.substr(0, separator - 1);
  if (folder.empty() || folder.back() == ':') folder += path[separator - 1];
  return folder;
}

// "dir\.name.<n>" beside "dir\name": the same folder, so that the move
// stays on one volume.
std::wstring TemporaryName(const std::wstring& path, unsigned attempt) {
  std::size_t nameAt = path.size();
  while (nameAt > 0 && path[nameAt - 1] != L'\\' && path[nameAt - 1] != L'/') --nameAt;
  const unsigned long long token =
      GetTickCount64() * 7919 + GetCurrentProcessId() * 104729ULL + attempt;
  return path.substr(0, nameAt) + L"." + path.substr(nameAt) + L"." +
         std::to_wstring(token % 1000000);
}

// The temporary file, made new, never over another.
HANDLE CreateTemporary(const std::wstring& path, std::wstring& temporary) {
  for (unsigned attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
    temporary = TemporaryName(path, attempt);
    const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
  }
  return INVALID_HANDLE_VALUE;
}

// The temporary file beside `path`, filled, given the old file's
// attributes and moved onto `path`; removed on failure.
std::optional<std::string> ReplaceFile(const std::wstring& path, const std::string& shownPath,
                                       std::optional<DWORD> oldAttributes, std::string_view bytes) {
  std::wstring temporary;
  Handle file(CreateTemporary(path, temporary));
  if (!file.Valid()) {
    return "im Ordner " + Quoted(FolderOf(shownPath)) + " kann keine Datei angelegt werden (" +
           WindowsErrorText(GetLastError()) + ")";
  }
  DWORD error = WriteAll(file.Get(), bytes);
  const DWORD closed = file.Close();
  if (error == 0) error = closed;
  if (error == 0 && oldAttributes &&
      !SetFileAttributesW(temporary.c_str(), *oldAttributes & kKeptAttributes)) {
    error = GetLastError();
  }
  if (error == 0 && !MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    error = GetLastError();
  }
  if (error == 0) return std::nullopt;
  DeleteFileW(temporary.c_str());
  return WindowsErrorText(error);
}

// Room for `size` bytes, so that a full disk shows before anything is
// overwritten; 0 where the file system cannot reserve ahead.
DWORD ReserveSpace(HANDLE file, std::size_t size) {
  LARGE_INTEGER length{};
  if (!GetFileSizeEx(file, &length) || static_cast<unsigned long long>(length.QuadPart) >= size) {
    return 0;
  }
  FILE_ALLOCATION_INFO allocation{};
  allocation.AllocationSize.QuadPart = static_cast<LONGLONG>(size);
  if (SetFileInformationByHandle(file, FileAllocationInfo, &allocation, sizeof allocation)) {
    return 0;
  }
  const DWORD error = GetLastError();
  return error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL ? error : 0;
}

// Overwrites the open file from its start and cuts it to the new length:
// every hard link keeps naming it.
std::optional<std::string> RewriteInPlace(Handle& file, std::string_view bytes) {
  if (const DWORD error = ReserveSpace(file.Get(), bytes.size())) return WindowsErrorText(error);
  LARGE_INTEGER start{};
  DWORD error = SetFilePointerEx(file.Get(), start, nullptr, FILE_BEGIN) ? 0 : GetLastError();
  if (error == 0) error = WriteAll(file.Get(), bytes);
  if (error == 0 && !SetEndOfFile(file.Get())) error = GetLastError();
  const DWORD closed = file.Close();
  if (error == 0) error = closed;
  if (error == 0) return std::nullopt;
  return WindowsErrorText(error) + "; die Datei ist jetzt unvollständig";
}

// A device or pipe: written as it is.
std::optional<std::string> WriteDirectly(Handle& file, std::string_view bytes) {
  DWORD error = WriteAll(file.Get(), bytes);
  const DWORD closed = file.Close();
  if (error == 0) error = closed;
  if (error == 0) return std::nullopt;
  return WindowsErrorText(error);
}

// The name of the file at the end of its symbolic links, as Windows gives it.
std::optional<std::wstring> FinalName(HANDLE file) {
  const DWORD length = GetFinalPathNameByHandleW(file, nullptr, 0, FILE_NAME_NORMALIZED);
  if (length == 0) return std::nullopt;
  std::wstring name(length, L'\0');
  const DWORD written = GetFinalPathNameByHandleW(file, name.data(), length, FILE_NAME_NORMALIZED);
  if (written == 0 || written >= length) return std::nullopt;
  name.resize(written);
  return name;
}

// An existing file of the disk, open for writing (which also says that it
// may be written): replaced whole, or rewritten when other names share it.
std::optional<std::string> WriteExisting(Handle& file, const std::string& shownPath,
                                         std::string_view bytes) {
  BY_HANDLE_FILE_INFORMATION information{};
  if (!GetFileInformationByHandle(file.Get(), &information)) {
    return WindowsErrorText(GetLastError());
  }
  if (information.nNumberOfLinks > 1) return RewriteInPlace(file, bytes);
  const std::optional<std::wstring> name = FinalName(file.Get());
  if (!name) return WindowsErrorText(GetLastError());
  file.Close();
  return ReplaceFile(*name, shownPath, information.dwFileAttributes, bytes);
}

// Nothing is at `path`: a new file, if its folder is there.
std::optional<std::string> WriteNew(const std::wstring& path, const std::string& shownPath,
                                    std::string_view bytes) {
  const std::string folder = FolderOf(shownPath);
  const std::optional<std::wstring> wideFolder = WideOf(folder);
  const DWORD attributes =
      wideFolder ? GetFileAttributesW(wideFolder->c_str()) : INVALID_FILE_ATTRIBUTES;
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
      return "der Ordner " + Quoted(folder) + " existiert nicht";
    }
    return WindowsErrorText(error);
  }
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return Quoted(folder) + " ist kein Verzeichnis";
  return ReplaceFile(path, shownPath, std::nullopt, bytes);
}

// The reason `bytes` could not be written to `path`, or nothing.
std::optional<std::string> WriteTo(const std::string& shownPath, std::string_view bytes) {
  const std::optional<std::wstring> path = WideOf(shownPath);
  if (!path) return std::string("der Dateiname ist kein UTF-8");
  const DWORD attributes = GetFileAttributesW(path->c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return Quoted(shownPath) + " ist ein Verzeichnis";
  }
  // Read-only is the file's own word, for every user: an administrator
  // (or root under wine) could open it for writing all the same.
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    return WindowsErrorText(ERROR_ACCESS_DENIED);
  }
  // Opened for writing, neither created nor cut: a file stays as it is
  // until the bytes are ready, a device or pipe takes them at once.
  Handle file(CreateFileW(path->c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
      return WriteNew(*path, shownPath, bytes);
    }
    return WindowsErrorText(error);
  }
  if (GetFileType(file.Get()) != FILE_TYPE_DISK) return WriteDirectly(file, bytes);
  return WriteExisting(file, shownPath, bytes);
}

}  // namespace

std::optional<std::string> WriteStandardOutput(std::string_view bytes) {
  if (const DWORD error = WriteStream(STD_OUTPUT_HANDLE, bytes)) {
    return CannotWrite(kStandardOutputWhat, WindowsErrorText(error));
  }
  return std::nullopt;
}

std::optional<std::string> WriteOutputFile(const std::string& path, std::string_view bytes) {
  if (const std::optional<std::string> reason = WriteTo(path, bytes)) {
    return CannotWrite(Quoted(path), *reason);
  }
  return std::nullopt;
}

void WriteStandardError(std::string_view line) {
  WriteStream(STD_ERROR_HANDLE, line);
}

bool StandardOutputIsTerminal() {
  const HANDLE stream = GetStdHandle(STD_OUTPUT_HANDLE);
  return stream != INVALID_HANDLE_VALUE && stream != nullptr && IsConsole(stream);
}

}  // namespace quivendel
