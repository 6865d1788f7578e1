#pragma once
// Everything of the runtime's text: the two string types and their conversion, the string
// functions, StrConv and Like.

#include "platform/text/encoding.h"
#include "platform/text/like.h"
#include "platform/text/strconv.h"
#include "platform/text/strings.h"
