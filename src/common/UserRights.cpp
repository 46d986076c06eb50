/*
 * Grants every right; all three captions are ignored.
 */
#include "common/UserRights.h"

bool USER_RIGHT_OK(const QString& /*menuCaption*/, const QString& /*windowCaption*/, const QString& /*buttonCaption*/)
{
    return true;
}
