/*
 * Manages the tick-label array: each new label copies the template in element 0, keeping its size,
 * colour and alignment but starting hidden, empty and at the origin.
 */
#include "render/canvas.h"

namespace plotvik {

void TickLabelArray::destroyCreated()
{
    // Starting at 1 keeps the template.
    for (int i = 1; i < kCount; ++i)
        items[i].reset();
}

TickLabel& TickLabelArray::create(int index)
{
    TickLabel label = templateLabel();
    label.text.clear();
    label.visible = false;
    label.left = 0;
    label.top = 0;
    items[index] = label;
    return *items[index];
}

int TickLabelArray::existingCount() const
{
    // The template counts too, so an array holding only the template gives 1.
    int count = 0;
    for (const auto& item : items) {
        if (item)
            ++count;
    }
    return count;
}

} // namespace plotvik
