#include "platform/files/FileWriter.h"

#include "platform/files/Files.h"
#include "platform/log/Log.h"

#include <atomic>

namespace platform {

namespace {
std::atomic<bool> sharedUsed{false};
// Spare image buffers kept, and the largest kept: saves are a few kilobytes.
constexpr size_t MaxSpare = 4;
constexpr size_t MaxSpareBytes = size_t{1} << 20;
}  // namespace

FileWriter& FileWriter::Shared() {
    static FileWriter writer;
    sharedUsed.store(true, std::memory_order_release);
    return writer;
}

void FileWriter::WaitForShared(const std::string& path) {
    if (sharedUsed.load(std::memory_order_acquire)) Shared().WaitFor(path);
}

FileWriter::~FileWriter() {
    // At exit only what is in hand is written: no retries, and no logging, since
    // the log may be gone already.
    {
        std::unique_lock lock(mutex);
        done.wait(lock, [&] { return waitingCount == 0 && writing == nullptr; });
        stop = true;
    }
    wake.notify_all();
    if (thread.joinable()) thread.join();
}

void FileWriter::SetBackground(bool value) {
    if (!value) Flush();
    std::lock_guard lock(mutex);
    background = value;
}

void FileWriter::StartThread() {
    if (!thread.joinable()) thread = std::thread([this] { Run(); });
}

std::string FileWriter::Buffer() {
    std::lock_guard lock(mutex);
    if (spare.empty()) return {};
    std::string buffer = std::move(spare.back());
    spare.pop_back();
    return buffer;
}

void FileWriter::Recycle(std::string&& bytes) {
    if (spare.size() >= MaxSpare || bytes.capacity() > MaxSpareBytes || bytes.capacity() == 0) return;
    if (spare.capacity() == 0) spare.reserve(MaxSpare);
    bytes.clear();
    spare.push_back(std::move(bytes));
}

FileWriter::Slot* FileWriter::Find(const std::string& path) {
    // A handful of files: a look along the list beats a map, and makes nothing.
    for (const auto& slot : slots) {
        if (slot->path == path) return slot.get();
    }
    return nullptr;
}

FileWriter::Slot& FileWriter::SlotOf(const std::string& path) {
    if (Slot* slot = Find(path)) return *slot;
    slots.push_back(std::make_unique<Slot>(path));
    return *slots.back();
}

bool FileWriter::AnyWaiting() const { return waitingCount != 0; }

void FileWriter::Queue(Slot& slot, Image&& image) {
    slot.waiting = std::move(image);
    slot.hasWaiting = true;
    slot.turn = nextTurn++;
    ++waitingCount;
}

bool FileWriter::Write(const std::string& path, std::string bytes, Written written) {
    std::unique_lock lock(mutex);
    ReportErrors(lock);
    if (!background) {
        // On this thread, after any image of the file still in hand.
        done.wait(lock, [&] {
            const Slot* slot = Find(path);
            return slot == nullptr || !Busy(*slot);
        });
        lock.unlock();
        AtomicWriter file(path);
        const bool ok = file.Write(bytes) && file.Commit();
        if (written) written(ok, path);
        lock.lock();
        if (ok) {
            if (Slot* slot = Find(path); slot != nullptr && slot->hasFailed) {
                slot->hasFailed = false;
                Recycle(std::move(slot->failed.bytes));
            }
            Recycle(std::move(bytes));
        } else {
            Slot& slot = SlotOf(path);
            slot.failed = Image{std::move(bytes), written};
            slot.hasFailed = true;
        }
        return ok;
    }
    StartThread();
    Slot& slot = SlotOf(path);
    if (slot.hasWaiting) {
        // Still in hand: the newer image takes its place (and its turn).
        Recycle(std::move(slot.waiting.bytes));
        slot.waiting = Image{std::move(bytes), written};
    } else {
        Queue(slot, Image{std::move(bytes), written});
    }
    if (slot.hasFailed) {
        slot.hasFailed = false;
        Recycle(std::move(slot.failed.bytes));
    }
    lock.unlock();
    wake.notify_one();
    return true;
}

void FileWriter::WaitFor(const std::string& path) {
    std::unique_lock lock(mutex);
    done.wait(lock, [&] {
        const Slot* slot = Find(path);
        return slot == nullptr || !Busy(*slot);
    });
}

void FileWriter::ReportErrors(std::unique_lock<std::mutex>& lock) {
    while (!errors.empty()) {
        std::string message = std::move(errors.front());
        errors.pop_front();
        lock.unlock();
        Log::Error("{}", message);
        lock.lock();
    }
}

bool FileWriter::Flush() {
    std::unique_lock lock(mutex);
    // What failed before gets one more try now: the disk may have room again.
    for (const auto& slot : slots) {
        if (!slot->hasFailed) continue;
        slot->hasFailed = false;
        StartThread();
        if (!slot->hasWaiting) Queue(*slot, std::move(slot->failed));
    }
    if (AnyWaiting()) wake.notify_one();
    done.wait(lock, [&] { return !AnyWaiting() && writing == nullptr; });
    ReportErrors(lock);
    bool ok = true;
    for (const auto& slot : slots) {
        if (!slot->hasFailed) continue;
        Log::Error("Saving {} failed; the game keeps it and tries again", slot->path);
        ok = false;
    }
    return ok;
}

size_t FileWriter::Pending() {
    std::lock_guard lock(mutex);
    size_t count = waitingCount + (writing == nullptr ? 0 : 1);
    for (const auto& slot : slots) count += slot->hasFailed ? 1 : 0;
    return count;
}

void FileWriter::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [&] { return stop || AnyWaiting(); });
        if (!AnyWaiting()) return;  // stopping with nothing in hand
        // The file handed over first goes first.
        Slot* slot = nullptr;
        for (const auto& candidate : slots) {
            if (candidate->hasWaiting && (slot == nullptr || candidate->turn < slot->turn)) slot = candidate.get();
        }
        Image image = std::move(slot->waiting);
        slot->hasWaiting = false;
        --waitingCount;
        writing = slot;
        lock.unlock();

        // The slot's path never changes, so it is read here without the lock.
        AtomicWriter file(slot->path, false);
        const bool ok = file.Write(image.bytes) && file.Commit();
        if (image.written) image.written(ok, slot->path);

        lock.lock();
        writing = nullptr;
        if (!ok) errors.push_back(file.Error());
        if (!ok && !slot->hasWaiting) {
            if (slot->hasFailed) Recycle(std::move(slot->failed.bytes));
            slot->failed = std::move(image);
            slot->hasFailed = true;
        } else {
            // Written, or failed and superseded by a newer image handed over meanwhile.
            Recycle(std::move(image.bytes));
        }
        done.notify_all();
    }
}

}  // namespace platform
