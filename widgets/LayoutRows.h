#pragma once

class QBoxLayout;

// Lists of rows kept in a box layout that ends in a spacer: takes every row
// out (hidden at once, deleted later) and leaves the spacer.
void removeRowsBeforeSpacer(QBoxLayout *layout);
