#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

class lightPaceThread;

// Lets an engine's pacing rest while nobody can see what it paints and no
// frame is streamed to the device: its threads then sleep without waking the
// program, and go on from where they were as soon as the view shows again.
// A view that was never on a window put on screen counts as seen, as before;
// so does a window of its own that has gone.
class lightViewWatcher : public QObject
{
    Q_OBJECT
public:
    lightViewWatcher(const QList<lightPaceThread *> &threads, QObject *parent = nullptr);

    // The widget that holds the painted caps or dots (one of them is enough).
    void watch(QWidget *painted);
    bool isUnseen() const;
    // Rests the threads when the view is unseen and nothing streams; true if resting.
    bool restIfUnseen(bool streaming);
    void wake();
    bool isResting() const { return m_resting; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setResting(bool resting);

    QList<lightPaceThread *> m_threads;
    QPointer<QWidget> m_view;
    bool m_viewInWindow = false;
    bool m_resting = false;
};
