-- The transactions of input_view; kept for the relations that still name it.
CREATE VIEW input_view_with_members AS SELECT * FROM input_view;
