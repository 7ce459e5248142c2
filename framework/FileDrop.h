#pragma once
// Files dragged from the desktop (the file manager) and dropped on a window or one of its
// controls. The target accepts a drag that carries local files: the pointer shows the drop there,
// and a drop hands the files' full paths, in the order the desktop listed them, to the target's
// action. A drag that carries anything else (text, a web address, a row of a list) is not taken,
// nor is one while the drop is switched off. A control inside the target that takes drops of its
// own (an entry takes dropped text) keeps them; a window that wants every drop switches its
// controls' drops off.
//
//     FileDrop drop(window(), [this](const std::vector<std::string>& files) { ... });
//     drop.setEnabled(false);   // the pointer shows no drop and nothing is handed on
//
// Each path is one whole name, so a name that holds a comma stays one file.

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QMimeData;
class QObject;
class QWidget;

namespace corlane::fw {

class FileDrop {
public:
    using Action = std::function<void(const std::vector<std::string>& files)>;

    FileDrop(QWidget& target, Action dropped);
    ~FileDrop();
    FileDrop(const FileDrop&) = delete;
    FileDrop& operator=(const FileDrop&) = delete;

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool enabled() const { return enabled_; }

    // The local files a drag carries, in its order; empty when it carries anything that is not a
    // local file.
    static std::vector<std::string> filesOf(const QMimeData& data);

private:
    class Filter;

    QWidget& target_;
    Action dropped_;
    std::unique_ptr<QObject> filter_;
    bool enabled_ = true;
};

} // namespace corlane::fw
