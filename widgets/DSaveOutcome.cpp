#include "widgets/DSaveOutcome.h"

#include "config/xmlSaveWatch.h"

bool DSaveOutcome::failed()
{
    if (!xmlSaveWatch::hasUnclaimed())
        return false;
    xmlSaveWatch::claimAll();
    return true;
}

QString DSaveOutcome::text(const QString &success, const QString &failure)
{
    if (!failed())
        return success;
    return failure.isEmpty() ? failureText() : failure;
}
