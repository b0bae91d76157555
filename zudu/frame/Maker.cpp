#include "zudu/frame/Maker.h"

QString maker::webAddress()
{
    return KESTROVA_WEB_ADDRESS;
}

QString maker::mailAddress()
{
    return KESTROVA_MAIL_ADDRESS;
}
