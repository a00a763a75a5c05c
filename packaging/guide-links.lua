-- SPDX-FileCopyrightText: The Bludisko developers
--
-- SPDX-License-Identifier: MIT

-- A pandoc filter for the installed guides: a link to one of the window guides (window-guide.md,
-- window-guide.sk.md) leads to its HTML page beside it.
function Link(link)
  link.target = link.target:gsub("^(window%-guide[%w.]*)%.md$", "%1.html")
  return link
end
