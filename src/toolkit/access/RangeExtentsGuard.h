#pragma once

class QAccessibleInterface;

namespace wdx {

// Qt's accessibility bridge (Qt 6.4, and later ones as far as it is known)
// answers the Text interface's GetRangeExtents by asking characterRect of
// every offset from the start to the end it is given. Any client of the bus
// can ask for a range of billions of offsets, or one that ends at INT_MAX,
// where the bridge's count never ends, and the game would stop for minutes
// or for good. The guard sees each call before the bridge handles it, and a
// text asked for a range no text of the game comes near then offers the
// bridge no text interface at the bridge's next look: the bridge answers
// that call with an error at once. Other ranges are answered as ever.
void guardTheBridgesRangeExtents();

// Whether the text is to offer the bridge no text interface this time; each
// answer of yes uses up one such call.
bool withholdTextFromTheBridge(QAccessibleInterface& text);

// Held while the game tells the bridge news, in which the bridge looks at
// the texts for the news and answers no call.
class NewsForTheBridge {
public:
    NewsForTheBridge();
    ~NewsForTheBridge();
    NewsForTheBridge(const NewsForTheBridge&) = delete;
    NewsForTheBridge& operator=(const NewsForTheBridge&) = delete;
};

} // namespace wdx
