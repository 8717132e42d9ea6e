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
        done.wait(lock, [&] { return waiting.empty() && writing.empty(); });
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

bool FileWriter::Write(const std::string& path, std::string bytes, Written written) {
    std::unique_lock lock(mutex);
    ReportErrors(lock);
    if (!background) {
        // On this thread, after any image of the file still in hand.
        done.wait(lock, [&] { return !Busy(path); });
        lock.unlock();
        AtomicWriter file(path);
        const bool ok = file.Write(bytes) && file.Commit();
        if (written) written(ok, path);
        lock.lock();
        if (ok) {
            failed.erase(path);
            Recycle(std::move(bytes));
        } else {
            failed[path] = Image{std::move(bytes), std::move(written)};
        }
        return ok;
    }
    StartThread();
    auto it = waiting.find(path);
    if (it != waiting.end()) {
        // Still in hand: the newer image takes its place (and its turn).
        Recycle(std::move(it->second.bytes));
        it->second = Image{std::move(bytes), written};
    } else {
        waiting.emplace(path, Image{std::move(bytes), written});
        order.push_back(path);
    }
    failed.erase(path);
    lock.unlock();
    wake.notify_one();
    return true;
}

bool FileWriter::Busy(const std::string& path) const {
    // `writing` is empty while the writer is idle: an empty path is not in hand then.
    return (!writing.empty() && writing == path) || waiting.count(path) != 0;
}

void FileWriter::WaitFor(const std::string& path) {
    std::unique_lock lock(mutex);
    done.wait(lock, [&] { return !Busy(path); });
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
    if (!failed.empty()) {
        StartThread();
        for (auto& [path, image] : failed) {
            if (waiting.count(path) != 0) continue;
            waiting.emplace(path, std::move(image));
            order.push_back(path);
        }
        failed.clear();
    }
    if (!waiting.empty()) wake.notify_one();
    done.wait(lock, [&] { return waiting.empty() && writing.empty(); });
    ReportErrors(lock);
    for (const auto& entry : failed) Log::Error("Saving {} failed; the game keeps it and tries again", entry.first);
    return failed.empty();
}

size_t FileWriter::Pending() {
    std::lock_guard lock(mutex);
    return waiting.size() + failed.size() + (writing.empty() ? 0 : 1);
}

void FileWriter::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [&] { return stop || !order.empty(); });
        if (order.empty()) return;  // stopping with nothing in hand
        std::string path = std::move(order.front());
        order.pop_front();
        auto it = waiting.find(path);
        Image image = std::move(it->second);
        waiting.erase(it);
        writing = path;
        lock.unlock();

        AtomicWriter file(path, false);
        const bool ok = file.Write(image.bytes) && file.Commit();
        if (image.written) image.written(ok, path);

        lock.lock();
        writing.clear();
        if (!ok) errors.push_back(file.Error());
        if (!ok && waiting.count(path) == 0) {
            failed[path] = std::move(image);
        } else {
            // Written, or failed and superseded by a newer image handed over meanwhile.
            Recycle(std::move(image.bytes));
        }
        done.notify_all();
    }
}

}  // namespace platform
