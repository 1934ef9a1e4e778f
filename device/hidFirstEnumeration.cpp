/*
 * Runs the blocking full enumeration on a throwaway thread while a local event loop keeps the
 * caller's events flowing, then returns the enumerator's device list.
 */
#include "device/hidFirstEnumeration.h"

#include "config/DDataManager.h"
#include "device/MainHidInterFace.h"

#include <QEventLoop>
#include <QThread>
#include <memory>

QList<hidStructInfo> runFirstHidEnumeration(MainHidInterFace *enumerator)
{
    if (!enumerator)
        return {};
    enumerator->setSupportModelList(DDataManager::getInstance()->getModelNameList());

    QEventLoop loop;
    std::unique_ptr<QThread> worker(QThread::create([enumerator] {
        enumerator->getHidList(MainHidInterFace::ListAll);
    }));
    // The quit is queued into the loop's thread, so a worker that finishes before exec starts
    // still ends the loop.
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    worker->start();
    loop.exec();
    worker->wait();
    return enumerator->getHidStructList();
}
