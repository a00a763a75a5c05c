// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/CloseRequest.h"

bool CloseRequest::request()
{
    if (depth_ == 0)
        return true;
    requested_ = true;
    return false;
}

void CloseRequest::leave()
{
    if (--depth_ == 0 && requested_ && honour_)
        honour_();
}
