-- The categories each budget covers.
CREATE VIEW budget_category_view AS
SELECT budget_id, category_id, category_title, user_id, wallet_id FROM budget_category_links_flat_view;
