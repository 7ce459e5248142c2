/*
 * Watches a widget's drag and drop events through an event filter and passes the paths of dropped
 * local files to an action. The same test decides for moves and drops, so a drop is taken on the
 * terms the cursor showed.
 */
#include "framework/FileDrop.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMetaObject>
#include <QMimeData>
#include <QObject>
#include <QUrl>
#include <QWidget>

namespace corlane::fw {

// This object is the context of the queued call, so a call still waiting when the FileDrop is
// destroyed is discarded and does not reach an owner that is gone.
class FileDrop::Filter : public QObject {
public:
    explicit Filter(FileDrop& owner) : owner_(owner) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &owner_.target_)
            return false;
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both event types.
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (takes(*drag))
                drag->acceptProposedAction();
            else
                drag->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (!takes(*drop)) {
                drop->ignore();
                return true;
            }
            drop->acceptProposedAction();
            // The action may ask the user or close the window, which must not happen inside the
            // desktop's drag: it runs from the event loop once the drop is over, on the names
            // taken now.
            QMetaObject::invokeMethod(
                this, [this, files = filesOf(*drop->mimeData())] { owner_.dropped_(files); }, Qt::QueuedConnection);
            return true;
        }
        default:
            return false;
        }
    }

private:
    bool takes(const QDropEvent& event) const
    {
        return owner_.enabled_ && event.mimeData() != nullptr && !filesOf(*event.mimeData()).empty();
    }

    FileDrop& owner_;
};

FileDrop::FileDrop(QWidget& target, Action dropped)
    : target_(target), dropped_(std::move(dropped)), filter_(std::make_unique<Filter>(*this))
{
    target_.setAcceptDrops(true);
    target_.installEventFilter(filter_.get());
}

FileDrop::~FileDrop()
{
    // This reaches into the target, so the target must outlive the FileDrop.
    target_.removeEventFilter(filter_.get());
}

std::vector<std::string> FileDrop::filesOf(const QMimeData& data)
{
    std::vector<std::string> files;
    if (!data.hasUrls())
        return files;
    for (const QUrl& url : data.urls()) {
        // One address that is not a local file rejects the whole drop: two files and a web link
        // give an empty list, which takes() refuses.
        if (!url.isLocalFile() || url.toLocalFile().isEmpty())
            return {};
        files.push_back(url.toLocalFile().toStdString());
    }
    return files;
}

} // namespace corlane::fw
