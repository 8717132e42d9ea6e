#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

// Durable file replacement off the caller's thread. Write hands over a file's
// new image and returns at once; one writer thread replaces the files one by one
// with AtomicWriter (temporary file, fsync, rename, folder fsync), so a crash at
// any moment leaves each file whole, old or new. Only the newest image waiting
// for a file is kept: an older one not yet written is dropped, and never lands
// after a newer one.
//
// A write that fails (a full disk, a folder gone) is logged and its image kept;
// the next image for that file replaces it, and Flush tries it once more and
// reports it.
//
// Until SetBackground(true) (the game's programs ask for it) a write happens on
// the caller's thread before Write returns, so tools and tests that read files
// behind the game's back see them at once.
class FileWriter {
public:
    FileWriter() = default;
    ~FileWriter();  // writes what is in hand, then stops
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // The one writer the app's files go through.
    static FileWriter& Shared();
    // Waits for `path` when the shared writer has an image of it in hand, so
    // whoever reads the file sees the newest one. Free when nothing was written.
    static void WaitForShared(const std::string& path);

    // Hears the outcome of an image's write, with the file's path.
    using Written = void (*)(bool ok, const std::string& path);

    void SetBackground(bool value);
    // A buffer to build the next image in: one an earlier image was written
    // from, with its room, so a steady stream of saves allocates no images
    // (empty when none is spare).
    std::string Buffer();
    // True when the image was written (on the caller's thread) or handed over.
    // `written` hears the outcome of the image's write, on the thread that made
    // it; not at all for an image a newer one replaced before it was written.
    bool Write(const std::string& path, std::string bytes, Written written = nullptr);
    // Waits until every image handed over so far is on disk. False (and logged)
    // when a file could not be written; its last image stays in hand for the
    // next Flush.
    bool Flush();
    // Waits until the image of `path` handed over so far is written (or failed).
    void WaitFor(const std::string& path);
    // Images waiting or failed, for tests and the frame statistics.
    size_t Pending();

private:
    struct Image {
        std::string bytes;
        Written written = nullptr;
    };
    // Everything the writer holds for one file. A file's slot, once made, stays
    // for the writer's life (a game writes the same handful of files over and
    // over), so a save of a file written before costs no allocation to hand over.
    struct Slot {
        explicit Slot(const std::string& p) : path(p) {}
        const std::string path;
        Image waiting;            // the newest image not yet taken, when `hasWaiting`
        bool hasWaiting = false;
        uint64_t turn = 0;        // when `waiting` was first handed over: files go oldest first
        Image failed;             // the last image that could not be written, when `hasFailed`
        bool hasFailed = false;
    };

    void Run();
    Slot* Find(const std::string& path);
    Slot& SlotOf(const std::string& path);
    bool Busy(const Slot& slot) const { return slot.hasWaiting || writing == &slot; }
    bool AnyWaiting() const;
    void Queue(Slot& slot, Image&& image);
    void StartThread();
    // Errors met on the writer thread, logged on the caller's (log captures are
    // not safe against another thread).
    void ReportErrors(std::unique_lock<std::mutex>& lock);
    // Keeps the buffer of an image done with for Buffer(), up to a few of them.
    void Recycle(std::string&& bytes);

    std::mutex mutex;
    std::condition_variable wake;  // the writer: work or stop
    std::condition_variable done;  // the waiters: a write ended
    std::vector<std::unique_ptr<Slot>> slots;
    uint64_t nextTurn = 1;
    size_t waitingCount = 0;
    const Slot* writing = nullptr;   // the file on the writer thread now
    std::deque<std::string> errors;  // not yet logged
    std::vector<std::string> spare;  // emptied buffers for Buffer()
    bool background = false;
    bool stop = false;
    std::thread thread;
};

}  // namespace platform
