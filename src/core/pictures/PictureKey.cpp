#include "core/pictures/PictureKey.h"

#include "core/storage/FileKey.h"

#include <QByteArray>

#include <mutex>
#include <vector>

namespace PictureKey {

namespace {

// Pictures are read on worker threads too.
struct Keys {
    std::mutex lock;
    std::shared_ptr<const FileKey> current;
    std::vector<std::shared_ptr<const FileKey>> known;
};

Keys& keys() {
    static Keys instance;
    return instance;
}

} // namespace

void open(std::shared_ptr<const FileKey> key) {
    Keys& k = keys();
    const std::lock_guard hold(k.lock);
    k.known.clear();
    if (key)
        k.known.push_back(key);
    k.current = std::move(key);
}

void change(std::shared_ptr<const FileKey> key) {
    Keys& k = keys();
    const std::lock_guard hold(k.lock);
    if (key)
        k.known.push_back(key);
    k.current = std::move(key);
}

std::shared_ptr<const FileKey> current() {
    Keys& k = keys();
    const std::lock_guard hold(k.lock);
    return k.current;
}

bool knowsAny() {
    Keys& k = keys();
    const std::lock_guard hold(k.lock);
    return !k.known.empty();
}

std::shared_ptr<const FileKey> matching(QByteArrayView check) {
    Keys& k = keys();
    const std::lock_guard hold(k.lock);
    for (const auto& key : k.known)
        if (key->matches(check.toByteArray()))
            return key;
    return nullptr;
}

} // namespace PictureKey
