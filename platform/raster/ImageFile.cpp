// Telling image formats apart, decoding any of them, and reading and writing whole files.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/raster/CodecSupport.h"
#include "platform/raster/Codecs.h"

namespace plush::raster {
namespace {

// Larger than any image the decoders accept, so this only stops absurd inputs.
constexpr std::uint64_t kMaxFileSize = std::uint64_t{1} << 30;

// The error number is a parameter because it comes from errno at most call sites but from
// FileDescriptor::Close at one.
[[noreturn]] void FailFile(const std::string& what, const std::string& path, int error) {
    throw ImageError("cannot " + what + " '" + path + "': " + std::system_category().message(error));
}

// Closes the descriptor on every path out.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    // A copy would close the same descriptor twice.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return m_fd; }
    // Closes now, returning 0 or the error, so a failed final write-back is reported.
    int Close() {
        const int result = ::close(m_fd);
        // Cleared even when close fails, so the destructor cannot close the number again after the
        // system may have reused it.
        m_fd = -1;
        return result == 0 ? 0 : errno;
    }

  private:
    int m_fd;
};

std::int64_t Area(const Surface& s) {
    // Widened before multiplying: 65536 x 65536 would overflow a 32-bit int.
    return std::int64_t{s.Width()} * s.Height();
}

// The largest image; of equal sizes the deepest; of equal depths the first.
IconImage& LargestIcon(std::vector<IconImage>& images) {
    // The list must not be empty. DecodeIco ensures that by rejecting a directory with no images.
    IconImage* best = &images.front();
    for (IconImage& image : images) {
        const std::int64_t area = Area(image.surface);
        const std::int64_t bestArea = Area(best->surface);
        // Both comparisons are strict, so a full tie keeps the earlier image. Given 16x16 at 32
        // bits, 32x32 at 8 and 32x32 at 32, the third wins.
        if (area > bestArea || (area == bestArea && image.bitsPerPixel > best->bitsPerPixel)) best = &image;
    }
    return *best;
}

} // namespace

ImageFormat DetectImageFormat(std::span<const std::uint8_t> bytes) {
    if (HasPngSignature(bytes)) return ImageFormat::Png;
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return ImageFormat::Bmp;
    // The same four bytes CheckDirectory demands: a zero word, then a little-endian 1.
    if (bytes.size() >= 4 && bytes[0] == 0 && bytes[1] == 0 && bytes[2] == 1 && bytes[3] == 0)
        return ImageFormat::Ico;
    return ImageFormat::Unknown;
}

Surface DecodeImage(std::span<const std::uint8_t> bytes) {
    switch (DetectImageFormat(bytes)) {
    case ImageFormat::Png:
        return DecodePng(bytes);
    case ImageFormat::Bmp:
        return DecodeBmp(bytes);
    case ImageFormat::Ico: {
        std::vector<IconImage> images = DecodeIco(bytes);
        // The reference points into the local vector, so the surface is moved out before the
        // vector is destroyed.
        return std::move(LargestIcon(images).surface);
    }
    case ImageFormat::Unknown:
        break;
    }
    // Empty input is detected as Unknown too, and gets its own message here.
    throw ImageError(bytes.empty() ? "empty image data" : "not a PNG, BMP or ICO image");
}

std::vector<std::uint8_t> ReadFileBytes(const std::string& path) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) FailFile("open", path, errno);
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) FailFile("read", path, errno);
    // Devices and pipes could block or never end.
    if (!S_ISREG(info.st_mode)) throw ImageError("cannot read '" + path + "': not a regular file");
    if (static_cast<std::uint64_t>(info.st_size) > kMaxFileSize)
        throw ImageError("cannot read '" + path + "': file is larger than 1 GiB");

    // The size is fixed by fstat, so bytes appended to the file after that are not read.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A read may return fewer bytes than asked for, so each pass continues at done.
        const ssize_t n = ::read(fd.Get(), bytes.data() + done, bytes.size() - done);
        // A signal interrupted the call before any data arrived; nothing is lost by trying again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) FailFile("read", path, errno);
        if (n == 0) break; // the file shrank while being read
        done += static_cast<std::size_t>(n);
    }
    // Drops the zero-filled tail when the file ended early.
    bytes.resize(done);
    return bytes;
}

void WriteFileBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
    // An existing file is emptied as soon as it is opened. The mode applies only when the file is
    // created, less the umask.
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.Get() < 0) FailFile("create", path, errno);
    std::size_t done = 0;
    // An empty span skips the loop and leaves an empty file.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd.Get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) FailFile("write", path, errno);
        done += static_cast<std::size_t>(n);
    }
    // Closed explicitly because the destructor discards the result of close.
    if (const int error = fd.Close(); error != 0) FailFile("write", path, error);
}

} // namespace plush::raster
