/*
 * Links widgets into a tree of plain pointers, which own nothing: a widget enters its parent's
 * list when made and leaves it when destroyed.
 */
#include "shell/widgets/Widget.h"

namespace shell
{
Widget::Widget(Widget& parent, std::string name) : parent(&parent), name(std::move(name))
{
    parent.children.push_back(this);
}

Widget::~Widget()
{
    if (parent != nullptr)
        std::erase(parent->children, this);
}

bool Widget::IsVisible() const
{
    return state.isShown && (parent == nullptr || parent->IsVisible());
}

Widget* Widget::Find(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    std::vector<Widget*> queue = children;
    // Goes level by level, so the nearest match wins. The queue grows inside the loop, which would
    // invalidate iterators but not an index.
    for (std::size_t i = 0; i < queue.size(); ++i)
    {
        Widget* const widget = queue[i];
        // The first match is final: if the rest of the path is not below it, the result is null.
        if (widget->name == path.substr(0, slash))
            return slash == std::string_view::npos ? widget : widget->Find(path.substr(slash + 1));
        queue.insert(queue.end(), widget->children.begin(), widget->children.end());
    }
    return nullptr;
}
}
