/*
 * Turns a picker's configuration into a running list window. runGenericPicker checks the table,
 * opens the window, lets configurePicker set it up and runs it; other callers can use
 * configurePicker alone on a window of their own.
 */
#include "framework/GenericPicker.h"

#include <stdexcept>

namespace corlane::fw {

void configurePicker(BrowseWindow& window, const GenericPickerConfig& config)
{
    BrowseClass& browse = window.browse();
    window.setTitle(config.title);
    if (!config.order.empty()) {
        // A result below zero means the text is not the name of a key, and it is then passed on as
        // order terms, as "+GLF:Label" would be.
        const int key = config.table->keyIndex(config.order);
        if (key >= 0)
            browse.addSortOrder(key);
        else
            browse.addSortOrder(config.order);
    }
    for (const GenericColumn& column : config.columns)
        browse.addColumn(column.field, column.format);
    browse.setLocator(LocatorMode::Incremental);
    window.setUpdateProcedure(config.form);
}

int runGenericPicker(data::Session& session, WindowEnvironment& environment, const GenericPickerConfig& config)
{
    if (config.table == nullptr)
        throw std::invalid_argument("the picker " + config.procedure + " names no table");
    BrowseWindow window(session, environment, config.procedure, *config.table);
    configurePicker(window, config);
    return window.run();
}

} // namespace corlane::fw
