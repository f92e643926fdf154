#pragma once

#include <QString>

// The picture behind the introduction carousels, by screen width and theme: phone
// pictures below 767 points, desktop pictures from 767 on.
QString introBackgroundPicture(double screenWidth, bool dark);
