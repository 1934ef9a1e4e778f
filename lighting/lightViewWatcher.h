#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class lightPaceThread;
class lightView;

// Lets an engine's pacing rest while nobody can see what it paints and no
// frame is streamed to the device: its threads then sleep without waking the
// program, and go on from where they were as soon as the view shows again.
// While frames stream, only the repaint rests: the steps go on for the
// device, and the view is brought up to date as it shows again.
// Without a view nothing rests.
class lightViewWatcher : public QObject
{
    Q_OBJECT
public:
    // steps compute the frames; refresh paces the repaint of the view.
    lightViewWatcher(const QList<lightPaceThread *> &steps, lightPaceThread *refresh, QObject *parent = nullptr);

    void watch(lightView *view);
    bool isUnseen() const;
    // Rests the threads when the view is unseen and nothing streams, and only
    // the repaint while frames stream; true if the repaint rests.
    bool restIfUnseen(bool streaming);
    // The stream stopped: an unseen view rests altogether.
    void streamEnded();
    void wake();
    // The steps rest (nothing is computed).
    bool isResting() const { return m_resting; }
    bool isRepaintResting() const { return m_resting || m_repaintResting; }

signals:
    // The view shows again after its repaint rested: paint the current frame
    // now, not one refresh later.
    void shownAgain();

private slots:
    void onShown();

private:
    void setResting(bool resting);
    void setRepaintResting(bool resting);

    QList<lightPaceThread *> m_steps;
    lightPaceThread *m_refresh;
    QPointer<lightView> m_view;
    bool m_resting = false;
    bool m_repaintResting = false;
};
